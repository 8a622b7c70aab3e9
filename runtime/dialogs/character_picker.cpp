/*
 * Shows a fixed grid of characters in a window and lets the user walk over it with the arrow keys.
 * `pick_character` runs the loop: `read_key_at` marks the current cell and waits for a key,
 * `next_character` finds the cell an arrow leads to, and `is_choice` tells which keys end the
 * loop. The cell of the last choice is kept as program state, so the next call starts there.
 */
#include "runtime/dialogs/character_picker.h"

#include <array>
#include <string_view>

#include "platform/state.h"
#include "runtime/dialogs/colours.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/profile.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/numbers.h"
#include "runtime/windows/help_windows.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

// Column, row, width and height. The height is also the number of strings in `kGrid`.
constexpr Area kArea{7, 3, 65, 13};
constexpr Attribute kHighlight = on(Black, LightGrey) | kBlink;

// Blanks cannot be selected. The last cell has ⌂ in place of FFh, which starts an escape.
constexpr std::array<std::string_view, kArea.height> kGrid{
    "       ─           │           ║           ═           ■"_pc,
    "",
    "     ┌ ┬ ┐       ╒ ╤ ╕       ╓ ╥ ╖       ╔ ╦ ╗         ▄"_pc,
    "",
    "     ├ ┼ ┤       ╞ ╪ ╡       ╟ ╫ ╢       ╠ ╬ ╣       ▌ █ ▐"_pc,
    "",
    "     └ ┴ ┘       ╘ ╧ ╛       ╙ ╨ ╜       ╚ ╩ ╝         ▀"_pc,
    "",
    " ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼ ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼"_pc,
    " Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ"_pc,
    " á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « » ░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐"_pc,
    " └ ┴ ┬ ├ ─ ┼ ╞ ╟ ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧ ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫ ╪ ┘ ┌ █ ▄ ▌ ▐ ▀"_pc,
    " α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩ ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ ⌂"_pc,
};

/// A cell of the grid. As program state, where the last choice was made.
struct GridPlace {
  // The first start must be on a character, not a blank: column 8 of row 1 holds ─.
  int column = 8;
  int row = 1;
};

// Places count from 1. Rows may be shorter than the window, even empty, and read as blank past
// their end.
char character_at(GridPlace place) {
  const std::string_view row = kGrid[place.row - 1];
  return place.column <= static_cast<int>(row.size()) ? row[place.column - 1] : ' ';
}

/// The nearest character in a direction, or `from` when there is none.
GridPlace next_character(GridPlace from, int across, int down) {
  // Searches in a straight line only and does not wrap. Down from column 8, row 1 skips the empty
  // row 2 and stops at ┬ in row 3; Up from there finds nothing above row 1 and stays. One of
  // `across` and `down` must not be 0, or a blank start would loop for ever.
  for (GridPlace place = from;;) {
    place = {place.column + across, place.row + down};
    if (place.column < 1 || place.column > kArea.width) return from;
    if (place.row < 1 || place.row > kArea.height) return from;
    if (character_at(place) != ' ') return place;
  }
}

Key read_key_at(GridPlace place, Window* window) {
  constexpr int kCodeWidth = 3;
  // Screen coordinates, since the number goes on the row above the window's area: column 7 + (65 -
  // 3) / 2 = 38, row 2.
  write_window_text(long_to_text(character_at(place), kCodeWidth), kKeepAttribute,
                    kArea.column + (kArea.width - kCodeWidth) / 2, kArea.row - 1, kWholeScreen);
  fill_window_attr(1, kHighlight, place.column, place.row, window);
  const Key key = read_key();
  // Takes the mark off before the caller moves on; otherwise each cell visited would stay
  // highlighted.
  fill_window_attr(1, window->colours.fill, place.column, place.row, window);
  return key;
}

// Printable ASCII ends the picker too: the typed key is returned as it is, not the highlighted
// character.
bool is_choice(Key key) {
  const char character = key_character(key);
  return key == Key::Enter || key == Key::F2 || (character >= ' ' && character <= '~');
}

}  // namespace

std::optional<Key> pick_character(Attribute colour, Attribute help_colour) {
  if (colour == kUsualColour || !dialog_profile().pickers.characters_take_colour) {
    colour = kDialogColours.fill;
  }
  const OwnedWindow window = open_window({.area = kArea, .colours = {colour, colour, kShadow}});
  // A window that does not open looks like Esc to the caller.
  if (!window) return std::nullopt;
  for (int row = 1; row <= kArea.height; ++row) {
    write_window_text(kGrid[row - 1], colour, 1, row, window);
  }
  set_window_shown(true, window);

  // A reference, so that the assignment below outlasts the call. Esc returns without it and leaves
  // the earlier place.
  GridPlace& last_choice = platform::program_state<GridPlace>();
  for (GridPlace place = last_choice;;) {
    const Key key = read_key_at(place, window);
    if (is_choice(key)) {
      last_choice = place;
      return key == Key::Enter ? character_key(character_at(place)) : key;
    }
    switch (key) {
      case Key::Esc: return std::nullopt;
      case Key::Up: place = next_character(place, 0, -1); break;
      case Key::Down: place = next_character(place, 0, +1); break;
      case Key::Left: place = next_character(place, -1, 0); break;
      case Key::Right: place = next_character(place, +1, 0); break;
      case Key::F1: {
        const OwnedWindow help = pick_character_help_window();
        show_help_in_colour(help, help_colour);
        break;
      }
      default: break;
    }
  }
}

}  // namespace runtime
