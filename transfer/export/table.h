#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "transfer/export/record.h"

// Records as a table, as the screen and the printed report both show them. A table that is too wide
// is shown a sheet of columns at a time.

namespace transfer {

/// A record's exported fields as they are shown, each at its full width.
using TableRow = std::vector<std::string>;

TableRow table_row(const FieldList& output, const RecordView& record);

struct Sheet {
  std::size_t first = 0;    ///< the output field of its first column, from 0
  std::vector<int> widths;  ///< of each column's texts
  std::string heading;      ///< the fields' names; it begins one place right of a row

  /// The output field after its last column.
  std::size_t end() const { return first + widths.size(); }

  /// Of a row, both outer bars included.
  int width() const { return static_cast<int>(heading.size()) + 1; }
};

/// As many columns from `first` as fit the line, and at least one.
Sheet lay_out_sheet(const FieldList& output, std::size_t first, int line_width);

/// "| Lee   | Oslo |", with `bar` around the columns.
std::string sheet_line(const Sheet& sheet, const TableRow& row, char bar);

}  // namespace transfer
