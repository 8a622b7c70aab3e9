/*
 * Moves a window or changes the size of its view. Position changes run inside one wrapper that
 * hides the window, alters it and restores its shown state, so it leaves the screen from its old
 * place and returns at the new one. Null windows are ignored, and a change that would put the view
 * wholly off the screen or outside the window's area is refused.
 */
#include "runtime/windows/movement.h"

#include "runtime/windows/drawing.h"

namespace runtime {
namespace {

/// Takes a shown window off the screen while `change` alters where it lies.
template <class Change>
void while_hidden(Window& window, Change change) {
  const bool was_shown = window.shown;
  set_window_shown(false, &window);
  change();
  set_window_shown(was_shown, &window);
}

// One cell of the view is enough, and the frame does not count: a view 10 wide may start at column
// -8 but not at -9.
bool stays_on_screen(int column, int row, const Window& window) {
  return !clip_to_screen({column, row, window.view.width, window.view.height}).empty();
}

void shift(int across, int down, Window& window) {
  window.area.column += across;
  window.area.row += down;
  window.view.column += across;
  window.view.row += down;
  // The cursor is kept in screen coordinates, so it has to travel with the window.
  window.cursor.column += across;
  window.cursor.row += down;
}

bool lies_within(const Area& inner, const Area& outer) {
  return inner.column >= outer.column && inner.right() <= outer.right() && inner.row >= outer.row &&
         inner.bottom() <= outer.bottom();
}

}  // namespace

void move_window_step(Step direction, Window* window) {
  if (window == nullptr || !window->shown) return;
  int column = window->view.column;
  int row = window->view.row;
  switch (direction) {
    case Step::Up: --row; break;
    case Step::Down: ++row; break;
    case Step::Left: --column; break;
    case Step::Right: ++column; break;
  }
  // Tested here as well, so that a refused step does not hide and show the window.
  if (stays_on_screen(column, row, *window)) move_window_to(column, row, window);
}

void move_window_to(int column, int row, Window* window) {
  if (window == nullptr) return;
  while_hidden(*window, [&] {
    if (!stays_on_screen(column, row, *window)) return;
    shift(column - window->view.column, row - window->view.row, *window);
  });
}

void set_window_view(const Growth& growth, Window* window) {
  if (window == nullptr) return;
  // Growth of 2 to the left and 1 to the right turns column 10, width 20 into column 8, width 23.
  const Area view{window->view.column - growth.left, window->view.row - growth.up,
                  window->view.width + growth.left + growth.right,
                  window->view.height + growth.up + growth.down};
  while_hidden(*window, [&] {
    if (view.empty() || !lies_within(view, window->area)) return;
    window->view = view;
    window->cursor.column = view.column;
    window->cursor.row = view.row;
  });
}

}  // namespace runtime
