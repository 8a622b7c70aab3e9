#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/screen.h"
#include "runtime/input/cursor.h"

// What a window is. Columns and rows count from 1, on the screen and inside a window.

namespace runtime {

using platform::Attribute;
using platform::Cell;
using platform::kBlink;
using platform::on;
using enum platform::Colour;

/// As the attribute of a write: every cell keeps the attribute it has.
inline constexpr Attribute kKeepAttribute = 0;

inline constexpr Attribute kNoShadow = 0;
inline constexpr Attribute kShadow = on(DarkGrey, Black);

struct Area {
  int column = 1;
  int row = 1;
  int width = 0;
  int height = 0;

  constexpr int right() const { return column + width - 1; }
  constexpr int bottom() const { return row + height - 1; }
  constexpr bool empty() const { return width < 1 || height < 1; }

  bool operator==(const Area&) const = default;
};

struct WindowColours {
  Attribute fill = on(LightGrey, Black);
  Attribute frame = fill;
  Attribute shadow = kNoShadow;
};

/// The eight characters of a frame, clockwise from the top line.
struct Frame {
  char top = 0;  ///< 0 for no frame
  char top_right = 0;
  char right = 0;
  char bottom_right = 0;
  char bottom = 0;
  char bottom_left = 0;
  char left = 0;
  char top_left = 0;

  constexpr Frame() = default;
  constexpr explicit Frame(std::string_view eight)
      : top(eight.at(0)),
        top_right(eight.at(1)),
        right(eight.at(2)),
        bottom_right(eight.at(3)),
        bottom(eight.at(4)),
        bottom_left(eight.at(5)),
        left(eight.at(6)),
        top_left(eight.at(7)) {}

  bool operator==(const Frame&) const = default;
};

inline constexpr Frame kNoFrame{};
inline constexpr Frame kSingleFrame{"─┐│┘─└│┌"_pc};
inline constexpr Frame kDoubleFrame{"═╗║╝═╚║╔"_pc};

/// On the sides a title runs downwards. Files store these numbers.
// clang-format off
enum class TitlePosition : std::uint8_t {
  TopLeft,    TopCentre,    TopRight,
  BottomLeft, BottomCentre, BottomRight,
  LeftTop,    LeftMiddle,   LeftBottom,
  RightTop,   RightMiddle,  RightBottom,
};
// clang-format on

/// A copy of the first 40 characters of any kind of text.
class Title {
 public:
  static constexpr std::size_t kMaxLength = 40;

  constexpr Title(std::string_view text = {}) : length_(std::min(text.size(), kMaxLength)) {
    std::copy_n(text.begin(), length_, characters_.begin());
  }
  constexpr Title(const char* text) : Title(std::string_view(text)) {}
  Title(const std::string& text) : Title(std::string_view(text)) {}

  constexpr std::string_view text() const { return {characters_.data(), length_}; }

 private:
  std::array<char, kMaxLength> characters_{};
  std::size_t length_;
};

/// All that it takes to open a window.
struct WindowLayout {
  Area area;  ///< the cells; a frame lies outside it
  WindowColours colours;
  Frame frame = kSingleFrame;
  Title title;
  TitlePosition title_position = TitlePosition::TopCentre;
  std::uint8_t number = 0;  ///< its slot in a window set; 0 when it belongs to none
};

struct Window : WindowLayout {
  /// Hidden, and blank in the fill attribute. `open_window` makes one that can be shown.
  explicit Window(const WindowLayout& layout)
      : WindowLayout(layout),
        view(area),
        cells(static_cast<std::size_t>(area.width) * area.height, Cell{' ', colours.fill}) {}

  Area view;                                                  ///< the part of `area` that is shown
  std::vector<Cell> cells;                                    ///< row by row, `area.width` to a row
  Cursor cursor{area.column, area.row, CursorShape::Hidden};  ///< set when it is drawn

  /// Setting this directly draws and erases nothing: clear it while writing many lines, then set it
  /// and call `refresh_window`.
  bool shown = false;

  bool has_frame() const { return frame.top != 0; }

  bool has_cell(int column, int row) const {
    return column >= 1 && column <= area.width && row >= 1 && row <= area.height;
  }

  /// The place in `cells` of a cell that the window has.
  std::size_t cell_index(int column, int row) const { return (row - 1) * area.width + column - 1; }
};

}  // namespace runtime
