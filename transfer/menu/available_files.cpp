/*
 * Lets the user pick a data file from a grid of names, four to a row. available_files collects the
 * files that match, and pick_available_file draws them and then loops over keys, with cell_after
 * working out each move. Cells count from 0 along the rows, while the numbers given back count
 * from 1 in the definition's own order.
 */
#include "transfer/menu/available_files.h"

#include <string>
#include <vector>

#include "runtime/input/keyboard.h"
#include "runtime/text/strings.h"
#include "transfer/shell/fixed_windows.h"
#include "transfer/shell/screen_text.h"
#include "transfer/shell/selection.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr Position kFirstCell{3, 1};
constexpr int kCellWidth = 14;
constexpr int kColumns = 4;
constexpr Attribute kPlain = on(White, Blue);

struct AvailableFile {
  int number;
  std::string name;
};

std::vector<AvailableFile> available_files() {
  std::vector<AvailableFile> available;
  int number = 0;
  for (const FileDefinition& file : selected_definition().files) {
    // Files that do not match are counted too, so a number still points into the definition. If
    // the second of three files is missing, the list holds 1 and 3.
    ++number;
    const std::string name = plain_file_name(file.name);
    if (data_file_matches(join_selection_path(name), file.record_size)) {
      available.push_back({number, name});
    }
  }
  return available;
}

// Cell 5 is in column 1 of row 1, both from 0, so it starts 14 columns right of and one row below
// the first cell.
Position position_of(int cell) {
  return kFirstCell.moved(cell % kColumns * kCellWidth, cell / kColumns);
}

void paint_cell(int cell, Attribute attribute, Window* window) {
  const Position at = position_of(cell);
  fill_window_attr(kDataFileNameWidth, attribute, at.column, at.row, window);
}

int cell_after(Key key, int cell, int count) {
  const int column = cell % kColumns;
  int next = cell;
  if (key == Key::Up) next -= kColumns;
  if (key == Key::Down) next += kColumns;
  if (key == Key::Left && column > 0) --next;
  if (key == Key::Right && column < kColumns - 1) ++next;
  // A move off the grid leaves the highlight where it is. With six files, Down from cell 3 would
  // give 7, so it stays at 3; with none, cell 0 stays.
  return next >= 0 && next < count ? next : cell;
}

}  // namespace

std::optional<int> pick_available_file() {
  const OwnedWindow window = open_window(
      {.area = {5, 10, 65, 4}, .colours = {kPlain, kPlain, kShadow}, .title = " Available Files "});
  if (!window) return std::nullopt;

  const std::vector<AvailableFile> files = available_files();
  const int count = static_cast<int>(files.size());
  for (int cell = 0; cell < count; ++cell) {
    write_text(fit_to_width(files[cell].name, kDataFileNameWidth), position_of(cell), window);
  }
  set_window_shown(true, window);

  for (int cell = 0;;) {
    paint_cell(cell, kChosen, window);
    const Key key = read_key();
    if (key == Key::Esc || key == Key::AltX) return std::nullopt;
    if (key == Key::Enter) return files.empty() ? 0 : files[cell].number;
    // The old cell turns plain before the move, or two cells would look chosen.
    paint_cell(cell, kPlain, window);
    cell = cell_after(key, cell, count);
  }
}

}  // namespace transfer
