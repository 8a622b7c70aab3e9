/*
 * Lets the user mark data files in a grid on the screen and answer the purge question by keyboard.
 * One `Grid` value holds the whole state: the loop draws the answer, the names and the cursor from
 * it before it reads each key, so most keys only change a member. A cursor move also draws,
 * because it has to put the grid lines back where the arrows stood. F10 turns the state into a
 * `Selection`, Esc gives nothing, and the window is hidden either way.
 */
#include "rebuild/file_selection.h"

#include <array>
#include <bitset>

#include "rebuild/boxes.h"
#include "runtime/fields/field_view.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace rebuild {
namespace {

using namespace runtime;

/// The category list is not offered.
constexpr int kListedFiles = contacts::kScreenCount;
constexpr int kSlotsInRow = 4;
constexpr int kSlotWidth = 12;

constexpr Attribute kSelected = on(Black, LightGrey);
constexpr Attribute kCursor = kBlink | kPlain;

/// Slots count from 0, and hold the files in the order of their numbers.
struct Grid {
  Window* window = nullptr;
  // Every file starts out selected, so F10 pressed at once takes them all.
  std::bitset<kListedFiles> selected = std::bitset<kListedFiles>().set();
  bool purge = true;
  int slot = 0;
};

/// One of the four arrows around a slot, and the piece of the grid that it covers.
struct CursorMark {
  int columns_right;
  int rows_down;
  std::string_view arrow;
  std::string_view grid_line;
};

// Offsets count from the slot's first cell. The side arrows stand just outside the name, at -1 and
// `kSlotWidth`, on the lines between slots.
constexpr std::array<CursorMark, 4> kCursorMarks{{
    {5, -1, "▼"_pc, "─"_pc},
    {-1, 0, "►"_pc, "│"_pc},
    {kSlotWidth, 0, "◄"_pc, "│"_pc},
    {5, 1, "▲"_pc, "─"_pc},
}};

// The extra column and row leave room for the grid lines. Slot 6 is the third in the second row:
// column 23 + 2 * 13 = 49, row 12 + 1 * 2 = 14.
constexpr Area slot_area(int slot) {
  return {23 + slot % kSlotsInRow * (kSlotWidth + 1), 12 + slot / kSlotsInRow * 2, kSlotWidth, 1};
}

void draw_file_grid(const Grid& grid) {
  for (int slot = 0; slot < kListedFiles; ++slot) {
    const Area area = slot_area(slot);
    write_window_text(pad_to_width(data_file_name(contacts::kAllFiles.at(slot)), area.width),
                      grid.selected[slot] ? kSelected : kPlain, area.column, area.row, grid.window);
  }
}

void draw_purge_answer(const Grid& grid) {
  constexpr Area kAnswer{68, 21, 1, 1};
  display_field(
      grid.purge ? "Y" : "N",
      {.column = kAnswer.column, .row = kAnswer.row, .picture = "U", .window = grid.window});
}

// The member pointer picks the arrows or the grid lines, so that drawing and erasing touch the
// same four cells.
void draw_marks(const Grid& grid, std::string_view CursorMark::*look, Attribute attribute) {
  const Area area = slot_area(grid.slot);
  for (const CursorMark& mark : kCursorMarks) {
    write_window_text(mark.*look, attribute, area.column + mark.columns_right,
                      area.row + mark.rows_down, grid.window);
  }
}

void draw_grid_cursor(const Grid& grid) { draw_marks(grid, &CursorMark::arrow, kCursor); }
void erase_grid_cursor(const Grid& grid) { draw_marks(grid, &CursorMark::grid_line, kPlain); }

void move_grid_cursor(Grid& grid, int slots) {
  const int target = grid.slot + slots;
  // A move off the grid is ignored, but Left and Right run on over the row ends: Left from slot 4
  // goes to slot 3, in the row above.
  if (target < 0 || target >= kListedFiles) return;
  // Must come before the slot changes, since the marks are placed by `grid.slot`.
  erase_grid_cursor(grid);
  grid.slot = target;
}

/// False after Esc.
bool run_file_grid(Grid& grid) {
  for (;;) {
    draw_purge_answer(grid);
    draw_file_grid(grid);
    draw_grid_cursor(grid);
    const Key key = read_upper_case_key();
    if (key == Key::Esc || key == Key::F10) return key == Key::F10;

    if (key == character_key('Y')) grid.purge = true;
    if (key == character_key('N')) grid.purge = false;
    if (key == character_key('S')) grid.selected.flip(grid.slot);
    if (key == Key::Left) move_grid_cursor(grid, -1);
    if (key == Key::Right) move_grid_cursor(grid, 1);
    if (key == Key::Up) move_grid_cursor(grid, -kSlotsInRow);
    if (key == Key::Down) move_grid_cursor(grid, kSlotsInRow);
  }
}

}  // namespace

std::optional<Selection> select_files(Window* window) {
  Grid grid{.window = window};
  set_window_shown(true, window);
  const bool accepted = run_file_grid(grid);
  set_window_shown(false, window);
  if (!accepted) return std::nullopt;

  Selection selection{.purge = grid.purge};
  // Going up through the slots keeps the files in the order of their numbers. With none selected
  // the list is empty, which still differs from the `nullopt` after Esc.
  for (int slot = 0; slot < kListedFiles; ++slot) {
    if (grid.selected[slot]) selection.files.push_back(contacts::kAllFiles.at(slot));
  }
  return selection;
}

}  // namespace rebuild
