#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

/// Foreground in bits 0 to 3, background in bits 4 to 6, blink in bit 7.
using Attribute = std::uint8_t;

// clang-format off
enum Colour : std::uint8_t {
  Black,    Blue,      Green,      Cyan,      Red,      Magenta,      Brown,  LightGrey,
  DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};
// clang-format on

inline constexpr Attribute kBlink = 0x80;

/// `on(Yellow, Blue)` is yellow on blue.
constexpr Attribute on(Colour foreground, Colour background) {
  return static_cast<Attribute>(foreground | background << 4);
}

constexpr Colour foreground_of(Attribute attribute) {
  return static_cast<Colour>(attribute & 0x0F);
}
constexpr Colour background_of(Attribute attribute) {
  return static_cast<Colour>(attribute >> 4 & 0x07);
}

/// The foreground of `text` on the background of `ground`, blinking if that does.
constexpr Attribute on_background_of(Attribute text, Attribute ground) {
  return on(foreground_of(text), background_of(ground)) | (ground & kBlink);
}

struct Cell {
  char character = ' ';
  Attribute attribute = on(LightGrey, Black);

  bool operator==(const Cell&) const = default;
};

enum class CursorShape : std::uint8_t { Hidden, Normal, Block };

/// Columns and rows count from 1.
struct Cursor {
  int column = 1;
  int row = 1;
  CursorShape shape = CursorShape::Normal;

  bool operator==(const Cursor&) const = default;
};

inline constexpr int kScreenColumns = 80;
inline constexpr int kStandardRows = 25;
inline constexpr int kMostRows = 50;

/// The BIOS text modes. All of them have 80 columns here.
enum class VideoMode : std::uint8_t { Grey40 = 0, Colour40, Grey80, Colour80, Monochrome = 7 };

/// 25, unless KVLINES says 43 or 50.
int screen_rows();

/// Takes 25 to `kMostRows` rows and clears the screen.
void set_screen_rows(int rows);

/// `Colour80` at the start. Setting a mode clears the screen.
VideoMode video_mode();
void set_video_mode(VideoMode mode);

/// The screen's cells, row after row, for writing. Ask again for each piece of drawing: that is how
/// the screen learns that it has changed. The user sees it at the next wait, or at a tick of long
/// work (`keep_screen_fresh`); drawing, testing for keys and using files never send it.
std::span<Cell> video_memory();

/// The same for reading.
std::span<const Cell> screen_cells();

Cursor cursor();
void set_cursor_shape(CursorShape shape);

/// A position outside the screen is ignored.
void move_cursor(int column, int row);

/// The mouse's text pointer. The cell beneath it shows ANDed with `screen_mask` and then XORed with
/// `cursor_mask`; the cell itself does not change.
struct Pointer {
  int column = 1;
  int row = 1;
  Cell screen_mask{'\xFF', on(LightGrey, LightGrey)};
  Cell cursor_mask{'\0', on(LightGrey, LightGrey)};
};

/// None hides it, as it is at the start.
void set_pointer(const std::optional<Pointer>& pointer);

/// Shows the screen now. Every wait does so by itself.
void show_screen();

/// Shows the screen if a change has been unseen for a thirtieth of a second. Next to free. Long
/// work calls it where it draws its progress, and only where nothing on the screen looks saved that
/// is not yet synced.
void keep_screen_fresh();

// Console output: plain text at the cursor, in the text attribute, beneath any window system.

Attribute text_attribute();
void set_text_attribute(Attribute attribute);

/// Obeys CR, LF, backspace and bell, wraps at the right edge and scrolls at the bottom.
void write_console(std::string_view text);

void clear_to_end_of_line();

/// Also puts the cursor at the top left.
void clear_screen();

}  // namespace platform
