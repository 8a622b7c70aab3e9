#pragma once

#include "runtime/manual/layout.h"
#include "runtime/manual/viewer_windows.h"

namespace runtime {

/// Both count from 0.
struct OverviewSelection {
  int screen = 0;
  int row = 0;
};

void show_overview_screen(const ViewerWindows& windows, const OverviewScreen& screen);

/// Lets the user pick a line of the overview, starting at `selection`. Enter keeps the new
/// selection and gives its page, which is 0 for a line without one. Esc gives `current_page`.
int run_overview_browser(const ViewerWindows& windows, const Manual& manual,
                         OverviewSelection& selection, int current_page);

}  // namespace runtime
