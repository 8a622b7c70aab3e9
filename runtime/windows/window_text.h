#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/windows/coded_text.h"
#include "runtime/windows/window_manager.h"

// Writing into windows. Columns and rows are the window's own, from 1; a write that starts outside
// the window does nothing. What is written into a shown window is on the screen at once.

namespace runtime {

/// As the window of `write_window_text` and `fill_window_attr`: straight onto the screen.
inline constexpr Window* kWholeScreen = nullptr;

/// Writes coded text along the row. It is not clipped: it runs on into the window's next row, and
/// on the screen past the window's edge and over any window that lies above.
void write_window_text(std::string_view text, Attribute attribute, int column, int row,
                       Window* window);

/// Gives `count` cells the attribute and keeps their characters. It runs on in the same way.
void fill_window_attr(int count, Attribute attribute, int column, int row, Window* window);

/// Opens a hidden window that holds a picture, one line to a row, in the fill attribute. A line
/// break at the very start is dropped, so that the source can look like the screen:
///
///     open_picture_window({.area = {20, 8, 12, 2}, .colours = kHelp}, R"(
///      Use ↑↓ to
///      choose.)"_pc);
[[nodiscard]] OwnedWindow open_picture_window(const WindowLayout& layout, std::string_view picture);

/// Up to `count` cells, as far as the row goes.
std::vector<Cell> read_window_cells(int column, int row, int count, const Window* window);

/// Stores cells as they are, as far as the row goes, and refreshes the window.
void write_window_cells(int column, int row, const std::vector<Cell>& cells, Window* window);

/// The characters of some cells.
std::string characters_of(const std::vector<Cell>& cells);

/// Shows `count` cells in the attribute, as `fill` unless that is 0, until a key is waiting. The
/// key is not read.
void highlight_until_key(int column, int row, int count, Attribute attribute, char fill,
                         Window* window);

enum class Scroll { Down, Up };

/// Moves every row by one. The freed row is blanked and keeps its attributes.
void scroll_window(Scroll direction, Window* window);

/// Replaces the fill attribute, in every cell that has it too.
void recolour_window(Attribute fill, Window* window);

/// Foreground and background change places, and the intensity is toggled.
constexpr Attribute swap_attribute(Attribute attribute) {
  constexpr Attribute kIntense = 0x08;
  const int swapped = (attribute << 4 & 0x70) | (attribute >> 4 & 0x07);
  return static_cast<Attribute>((swapped | (attribute & (kBlink | kIntense))) ^ kIntense);
}

}  // namespace runtime
