/*
 * Turns records into rows of fixed-width texts and divides their columns into sheets that fit a
 * line. A row holds all the output fields, and a sheet picks its own stretch of them, so one row
 * serves several sheets. Both must come from the same field list.
 */
#include "transfer/export/table.h"

#include <algorithm>

#include "runtime/text/dates.h"
#include "runtime/text/strings.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr int kMargins = 4;  ///< of a line, beside the heading
constexpr int kGap = 3;      ///< blank, bar and blank between two texts
constexpr int kDateSeparators = 2;

int shown_width(const FieldDefinition& field) {
  return static_cast<int>(field.width) + (field.kind == FieldKind::Date ? kDateSeparators : 0);
}

/// An odd blank goes to the right.
std::string centred(std::string_view text, int width) {
  // A text of 4 in a width of 9 gets 2 blanks on the left and 3 on the right.
  const int left = (width - static_cast<int>(text.size())) / 2;
  return pad_to_width(fill_text(left, ' ').append(text), width);
}

}  // namespace

TableRow table_row(const FieldList& output, const RecordView& record) {
  TableRow row;
  for (const FieldDefinition& field : output) {
    const std::string_view text = record.text(field);
    row.push_back(fit_to_width(field.kind == FieldKind::Date ? date_to_display(text) : text,
                               shown_width(field)));
  }
  return row;
}

Sheet lay_out_sheet(const FieldList& output, std::size_t first, int line_width) {
  Sheet sheet{.first = first};
  while (sheet.end() < output.size()) {
    const FieldDefinition& field = output[sheet.end()];
    const std::string name = remove_blanks(field.name);
    const int name_width = static_cast<int>(name.size());
    const int text_width = shown_width(field);

    const int room = line_width - kMargins - static_cast<int>(sheet.heading.size());
    // With a line of 80 and a heading of 60, room is 16: a text width of 12 under a short name
    // asks for 12 + 1 + 3 and fits, 13 does not. The first column skips the test, so a caller
    // always moves on.
    if (!sheet.widths.empty() && std::max(name_width, text_width + 1) + kGap > room) break;
    // A name may spread over the gap: with texts of 6, a name of 8 leaves the width at 6, but one
    // of 9 widens the column to 9.
    sheet.widths.push_back(name_width < text_width + kGap ? text_width : name_width);
    sheet.heading += centred(name, sheet.widths.back() + kGap);
  }
  return sheet;
}

std::string sheet_line(const Sheet& sheet, const TableRow& row, char bar) {
  std::string line{bar};
  for (std::size_t column = 0; column < sheet.widths.size(); ++column) {
    line += ' ' + centred(row.at(sheet.first + column), sheet.widths[column]) + ' ' + bar;
  }
  return line;
}

}  // namespace transfer
