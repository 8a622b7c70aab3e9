#pragma once

#include <string>
#include <vector>

#include "runtime/manual/manual_file.h"

// How a manual's overview and index fall into rows, for the screen and for the printer. Columns and
// rows count from 1. There is always at least one screen, which may be empty.

namespace runtime {

struct OverviewRow {
  std::string text;  ///< as wide as the screen; empty for the gap before a chapter
  int page = 0;
};

using OverviewScreen = std::vector<OverviewRow>;

std::vector<OverviewScreen> lay_out_overview(const Manual& manual, int rows, int width);

struct IndexRow {
  std::string text;  ///< at most as wide as its column
  bool heading = false;
};

/// Where a page number of an index entry stands on its screen.
struct PageReference {
  int column = 0;
  int row = 0;
  int width = 0;
  int page = 0;
};

struct IndexTopic {
  std::string text;  ///< without its page numbers
  bool in_right_column = false;
  int row = 0;
  std::vector<PageReference> references;  ///< never empty
};

struct IndexScreen {
  std::vector<IndexRow> left;
  std::vector<IndexRow> right;
  std::vector<IndexTopic> entries;  ///< those that have page numbers, in reading order
};

/// Two columns, each half of `width`.
std::vector<IndexScreen> lay_out_index(const Manual& manual, int rows, int width);

/// An index line as one row of a column, or as two with the second indented. The second is not cut.
std::vector<std::string> break_index_line(const std::string& line, int column_width);

/// A coded text with blanks added until it fills `width` cells.
std::string pad_coded_text(const std::string& text, int width);

}  // namespace runtime
