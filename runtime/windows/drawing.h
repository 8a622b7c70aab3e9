#pragma once

#include "runtime/windows/cells.h"

// How one window gets onto a surface and off the screen again. For this folder only: the order of
// the stack is the window manager's concern.

namespace runtime {

/// A cell of the background before any file has set a fill, and what erasing leaves without one.
inline constexpr Cell kPlainBlank{' ', on(White, Black)};

Surface background_surface();

/// The part of an area that is on the screen. It may be empty.
Area clip_to_screen(const Area& area);

/// Whether two windows, with their frames and shadows, share a cell.
bool windows_overlap(const Window& one, const Window& other);

/// Draws the view, the frame and the shadow, and gives the screen the window's cursor.
void draw_window(const Window& window, const Surface& destination);

/// Puts the background image on the screen where the window, its frame and its shadow are.
void erase_window_area(const Window& window);

}  // namespace runtime
