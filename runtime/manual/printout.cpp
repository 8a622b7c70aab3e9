/*
 * Turns a manual's overview, index and pages into sheets of plain ASCII lines. Each line of manual
 * text goes through `printed_line`, which pads the coded text, decodes it into cells and keeps
 * only their characters, so colours do not reach the paper.
 */
#include "runtime/manual/printout.h"

#include <algorithm>

#include "runtime/manual/layout.h"
#include "runtime/text/box_characters.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr int kHeaderWidth = 77;
constexpr int kClosingLineWidth = 80;

std::string printed_line(const std::string& coded, int width) {
  const std::vector<Cell> cells = decode_text(pad_coded_text(coded, width), kKeepAttribute);
  return text_to_printable(characters_of(cells), Printable::Ascii);
}

Sheet page_sheet(const ManualPage& page, int number, int width) {
  Sheet sheet{pad_to_width("Page : " + long_to_text(number, 4), kHeaderWidth, Justify::Right)};
  for (const std::string& line : page.lines) sheet.push_back(printed_line(line, width));
  sheet.push_back(fill_text(kClosingLineWidth, ' '));
  // The header is not counted in `kSheetRows`, so a sheet has at most 61 lines. A page of 60 lines
  // or more loses the blank closing line, and whatever follows its 60th line.
  if (std::ssize(sheet) > 1 + kSheetRows) sheet.resize(1 + kSheetRows);
  return sheet;
}

}  // namespace

std::vector<Sheet> overview_sheets(const Manual& manual, int width) {
  std::vector<Sheet> sheets;
  for (const OverviewScreen& screen : lay_out_overview(manual, kSheetRows, width)) {
    Sheet& sheet = sheets.emplace_back();
    for (const OverviewRow& row : screen) sheet.push_back(printed_line(row.text, width));
  }
  return sheets;
}

std::vector<Sheet> index_sheets(const Manual& manual, int width) {
  // Starts with one sheet, which `sheets.back()` needs; an empty index therefore gives one empty
  // sheet.
  std::vector<Sheet> sheets(1);
  const auto add = [&](const std::vector<IndexRow>& rows) {
    for (const IndexRow& row : rows) {
      if (std::ssize(sheets.back()) == kSheetRows) sheets.emplace_back();
      sheets.back().push_back(printed_line(row.text, width / 2));
    }
  };
  for (const IndexScreen& screen : lay_out_index(manual, kSheetRows, width)) {
    add(screen.left);
    add(screen.right);
  }
  return sheets;
}

std::vector<Sheet> page_sheets(const Manual& manual, int first, int last, int width) {
  std::vector<Sheet> sheets;
  // Both ends are clipped to the manual: 0 to 99 in a manual of 10 pages gives sheets 1 to 10.
  for (int page = std::max(first, 1); page <= std::min(last, manual.page_count()); ++page) {
    sheets.push_back(page_sheet(manual.pages[page - 1], page, width));
  }
  return sheets;
}

}  // namespace runtime
