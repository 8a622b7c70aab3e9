#pragma once

#include <string>
#include <vector>

#include "runtime/manual/manual_file.h"

// A manual as sheets of plain ASCII. `width` is that of the page window.

namespace runtime {

inline constexpr int kSheetRows = 60;

using Sheet = std::vector<std::string>;

std::vector<Sheet> overview_sheets(const Manual& manual, int width);

/// The two columns come out as one list.
std::vector<Sheet> index_sheets(const Manual& manual, int width);

/// One sheet for each page from `first` to `last` that the manual has: a header, and as many of the
/// page's lines as a sheet has rows.
std::vector<Sheet> page_sheets(const Manual& manual, int first, int last, int width);

}  // namespace runtime
