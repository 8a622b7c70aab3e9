#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/windows/window.h"

// The installer draws straight onto the screen, and keeps nothing of what a box covers. Whatever
// would fall outside the screen is left out.

namespace install {

using platform::Attribute;
using runtime::Area;

/// Leaves the cursor at the start of the text.
void write_at(std::string_view text, Attribute colour, int column, int row);

/// The same with the first `count` characters.
void write_left_part(int column, int row, Attribute colour, std::size_t count,
                     std::string_view text);

/// Centred, over the whole of the bottom row but its first and last cell.
void show_row25_message(std::string_view text, Attribute colour);

void clear_screen_in(Attribute colour);

struct BoxStyle {
  bool framed = true;
  bool shadow = true;
};

/// The area includes the frame, but not the shadow.
void draw_box(Attribute colour, const Area& area, BoxStyle style = {});

/// Blanks the area, and the place of its shadow.
void clear_area(Attribute colour, const Area& area);

/// A framed box with a shadow.
struct WindowRecord {
  Attribute colour = 0;
  Area area;
};

void open_window_record(const WindowRecord& window);
void close_window_record(const WindowRecord& window, Attribute restore_colour);

/// As the colour of a text: that of its window.
inline constexpr Attribute kWindowColour = 0;

/// Offsets count from the frame's corner.
void write_in_window_record(const WindowRecord& window, std::string_view text, int column_offset,
                            int row_offset, Attribute colour = kWindowColour);

}  // namespace install
