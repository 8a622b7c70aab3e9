#pragma once

#include "runtime/windows/window_manager.h"

// A move that would take the whole view off the screen is refused without a word.

namespace runtime {

enum class Step { Up, Down, Left, Right };

/// Moves a shown window by one cell.
void move_window_step(Step direction, Window* window);

/// Moves the window so that its view starts at this place on the screen.
void move_window_to(int column, int row, Window* window);

/// By how many cells each edge of a view moves outwards; inwards when negative.
struct Growth {
  int left = 0;
  int up = 0;
  int right = 0;
  int down = 0;
};

/// Changes the part of the cells that is shown, unless it would be empty or reach beyond them.
void set_window_view(const Growth& growth, Window* window);

}  // namespace runtime
