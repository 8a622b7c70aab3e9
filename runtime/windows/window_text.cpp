/*
 * Writes text, attributes and stored cells into windows and reads cells back. Text and attribute
 * runs pass through one helper, which stores them in the window's own cells first and then, for a
 * shown window, repeats them on the screen. Functions that change the cells directly call
 * refresh_window afterwards to bring the change out. Temporary highlighting combines both ways: it
 * saves the cells, writes over them, waits, and stores them back.
 */
#include "runtime/windows/window_text.h"

#include "runtime/input/keyboard.h"
#include "runtime/text/lines.h"
#include "runtime/windows/drawing.h"

namespace runtime {
namespace {

/// Calls `write(run, attribute, surface)` for every place that holds a window's cell.
template <class Write>
void write_through(Attribute attribute, int column, int row, Window* window, Write write) {
  // Null stands for the screen here, so this test has to come before the window is dereferenced.
  if (window == kWholeScreen) {
    write(Run{column, row}, translate_attribute(attribute), screen_surface());
    return;
  }
  if (!window->has_cell(column, row)) return;
  write(Run{column, row}, attribute, Surface{window->cells, window->area.width});
  if (!window->shown) return;

  // Both positions count from 1, hence the minus one: column 3 of a window at column 20 is screen
  // column 22.
  const Run on_screen{window->area.column + column - 1, window->area.row + row - 1};
  write(on_screen, translate_attribute(attribute), screen_surface());
  if (window != top_window()) write(on_screen, attribute, background_surface());
}

// Counts the starting cell too, so column 10 of a 12-wide window gives 3. Null and a start outside
// give 0, on which the callers return before they index the cells.
int cells_to_end_of_row(int column, int row, const Window* window) {
  return window != nullptr && window->has_cell(column, row) ? window->area.width - column + 1 : 0;
}

}  // namespace

void write_window_text(std::string_view text, Attribute attribute, int column, int row,
                       Window* window) {
  write_through(attribute, column, row, window,
                [&](const Run& run, Attribute used, const Surface& surface) {
                  write_coded_text(run, used, surface, text);
                });
}

void fill_window_attr(int count, Attribute attribute, int column, int row, Window* window) {
  write_through(attribute, column, row, window,
                [&](const Run& run, Attribute used, const Surface& surface) {
                  set_attribute_run(run, used, surface, count);
                });
}

OwnedWindow open_picture_window(const WindowLayout& layout, std::string_view picture) {
  OwnedWindow window = open_window(layout);
  if (!window) return window;
  if (picture.starts_with('\n')) picture.remove_prefix(1);
  int row = 1;
  for (const std::string_view line : split_text(picture, '\n')) {
    write_window_text(line, kKeepAttribute, 1, row++, window);
  }
  return window;
}

std::vector<Cell> read_window_cells(int column, int row, int count, const Window* window) {
  count = std::min(count, cells_to_end_of_row(column, row, window));
  if (count <= 0) return {};
  const Cell* first = &window->cells[window->cell_index(column, row)];
  return {first, first + count};
}

void write_window_cells(int column, int row, const std::vector<Cell>& cells, Window* window) {
  const std::size_t room = cells_to_end_of_row(column, row, window);
  if (room == 0) return;
  std::copy_n(cells.begin(), std::min(cells.size(), room),
              &window->cells[window->cell_index(column, row)]);
  refresh_window(window);
}

std::string characters_of(const std::vector<Cell>& cells) {
  std::string characters;
  for (const Cell& cell : cells) characters += cell.character;
  return characters;
}

void highlight_until_key(int column, int row, int count, Attribute attribute, char fill,
                         Window* window) {
  if (window == nullptr) return;
  move_cursor(window->view.column + column - 1, window->view.row + row - 1);
  // The saved cells end with the row, and their number bounds the fill below, so the highlight
  // cannot run on into the next row.
  const std::vector<Cell> saved = read_window_cells(column, row, count, window);
  if (fill == 0) {
    fill_window_attr(static_cast<int>(saved.size()), attribute, column, row, window);
  } else {
    write_window_text(std::string(saved.size(), fill), attribute, column, row, window);
  }
  wait_for_key();
  write_window_cells(column, row, saved, window);
}

void scroll_window(Scroll direction, Window* window) {
  if (window == nullptr) return;
  std::vector<Cell>& cells = window->cells;
  const int width = window->area.width;
  if (direction == Scroll::Down) {
    // Rows lie end to end in the vector, so shifting by one width moves each row by one.
    std::shift_right(cells.begin(), cells.end(), width);
  } else {
    std::shift_left(cells.begin(), cells.end(), width);
  }
  const int freed_row = direction == Scroll::Down ? 1 : window->area.height;
  write_window_text(std::string(width, ' '), kKeepAttribute, 1, freed_row, window);
  // The text write brought out just the freed row; the shifted ones need the refresh.
  refresh_window(window);
}

void recolour_window(Attribute fill, Window* window) {
  if (window == nullptr) return;
  for (Cell& cell : window->cells) {
    // Compared with the old fill, which is why the window's own colour changes after the loop.
    // Cells in another attribute keep it.
    if (cell.attribute == window->colours.fill) cell.attribute = fill;
  }
  window->colours.fill = fill;
  refresh_window(window);
}

}  // namespace runtime
