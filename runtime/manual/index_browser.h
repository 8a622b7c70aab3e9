#pragma once

#include <string>

#include "runtime/manual/layout.h"
#include "runtime/manual/viewer_windows.h"

namespace runtime {

/// All count from 0.
struct IndexSelection {
  int screen = 0;
  int entry = 0;
  int reference = 0;
};

void show_index_screen(const ViewerWindows& windows, const IndexScreen& screen);

/// Lets the user pick a page number of the index, starting at the first entry that is not below
/// `search`, or at `selection` when that is empty. Typed letters search too. Enter keeps the new
/// selection and gives its page, which is 0 where there is none. Esc gives `current_page`.
int run_index_browser(const ViewerWindows& windows, const Manual& manual, IndexSelection& selection,
                      std::string search, int current_page);

}  // namespace runtime
