/*
 * Runs the dialog in which the user picks a screen attribute. pick_colour opens the palette
 * window, splits the current attribute into a Selection and hands both to let_user_select. That
 * loop redraws marks and samples, reads a key and changes the Selection until Enter or Esc ends
 * it. Mouse moves pass a jitter filter before they reach move. At the end the Selection is joined
 * into one attribute again, unless Esc brings back the old one.
 */
#include "runtime/dialogs/colour_picker.h"

#include <string>

#include "runtime/dialogs/colours.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/profile.h"
#include "runtime/fields/editor.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/help_windows.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr int kSampleWidth = 13;
constexpr int kNumberWidth = 3;
constexpr int kMouseRepeats = 3;

// Foreground and background are colour numbers from 0 to 15. Attribute 30 splits into background 1
// and foreground 14, and attribute() joins them again as 1 * 16 + 14.
struct Selection {
  bool has_background = true;
  int foreground = White;
  int background = Black;
  bool on_background = false;
  int mouse_repeats = 0;

  Attribute attribute() const {
    return static_cast<Attribute>(background * kColourCount + foreground);
  }
};

void hide_backgrounds(Window* palette) {
  const std::string blanks = fill_text(palette->area.width - kSampleWidth - 2, ' ');
  for (int row = kBackgroundRow; row <= palette->area.height; ++row) {
    write_window_text(blanks, palette->colours.fill, 1, row, palette);
  }
}

// Blanks the whole row of marks first, so nobody has to remember where the mark stood before. It
// blinks on the bar that Left and Right act on.
void draw_mark(char mark, int colour, bool selected, int row, Window* palette) {
  const Attribute fill = palette->colours.fill;
  write_window_text(fill_text(kColourCount, ' '), fill, kPaletteColumn, row, palette);
  write_window_text({&mark, 1}, selected ? fill | kBlink : fill, kPaletteColumn + colour, row,
                    palette);
}

void draw_selection(const Selection& selection, Window* palette) {
  draw_mark(U'↑'_pc, selection.foreground, !selection.on_background, kForegroundRow + 1, palette);
  if (selection.has_background) {
    draw_mark(U'↓'_pc, selection.background, selection.on_background, kBackgroundRow - 1, palette);
  }

  const Area& area = palette->area;
  const Attribute attribute = selection.attribute();
  for (int row = kForegroundRow; row <= kBackgroundRow; ++row) {
    fill_window_attr(kSampleWidth, attribute, area.width - kSampleWidth, row, palette);
  }
  const int number_column = area.width - kNumberWidth - 2;
  write_window_text(long_to_text(attribute, kNumberWidth), kKeepAttribute, number_column, 1,
                    palette);
  write_window_text(hex_text(attribute, kNumberWidth), kKeepAttribute, number_column, area.height,
                    palette);
}

/// A hand that moves the mouse along a bar strays up and down. Only a steady move towards the other
/// bar counts.
bool is_mouse_jitter(Selection& selection, Key key) {
  const bool vertical = input_flags().mouse_key && (key == Key::Up || key == Key::Down);
  const bool towards_other = vertical && (key == Key::Up) == selection.on_background;
  // The first two moves towards the other bar are swallowed; the third resets the count and gets
  // through. A move the other way or any other key starts the count again.
  if (towards_other && ++selection.mouse_repeats < kMouseRepeats) return true;
  selection.mouse_repeats = 0;
  return vertical && !towards_other;
}

void move(Selection& selection, Key key) {
  int& colour = selection.on_background ? selection.background : selection.foreground;
  if (key == Key::Left) colour = (colour + kColourCount - 1) % kColourCount;
  if (key == Key::Right) colour = (colour + 1) % kColourCount;
  if (selection.has_background && (key == Key::Up || key == Key::Down)) {
    selection.on_background = !selection.on_background;
  }
  // Black on black would be unreadable, and as attribute 0 it would mean the usual colour to a
  // caller, so the foreground turns blue.
  if (selection.attribute() == on(Black, Black)) selection.foreground = Blue;
}

Key let_user_select(Selection& selection, Window* palette, Attribute help_colour) {
  for (;;) {
    draw_selection(selection, palette);
    const Key key = read_key();
    if (key == Key::Enter || key == Key::Esc) return key;
    if (key == Key::F1) {
      const OwnedWindow help = colour_palette_help_window();
      show_help_in_colour(help, help_colour);
    }
    if (!is_mouse_jitter(selection, key)) move(selection, key);
  }
}

}  // namespace

void draw_square_samples(Window* palette) {
  for (int colour = 0; colour < kColourCount; ++colour) {
    write_window_text(colour == Black ? " " : "■"_pc, static_cast<Attribute>(colour),
                      kPaletteColumn + colour, kForegroundRow, palette);
  }
}

Attribute pick_colour(ColourParts parts, Attribute current, Attribute palette_colour,
                      Attribute help_colour) {
  const OwnedWindow palette = open_colour_palette_window();
  // Without a window the field editor's last key stays as it was, too.
  if (!palette) return current;

  // An attribute of 0 starts as white on black. When only the foreground can be chosen, the
  // background of the current attribute still goes into the result.
  Selection selection{
      .has_background = parts == ColourParts::ForegroundAndBackground,
      .foreground = current == 0 ? White : current % kColourCount,
      .background = current / kColourCount,
  };
  // Recolouring comes before the samples are drawn, so it cannot change them. The background rows
  // are blanked after that, since the drawing function may have filled them.
  if (palette_colour != kUsualColour) set_window_colours(palette, palette_colour);
  dialog_profile().pickers.draw_colour_samples(palette);
  if (!selection.has_background) hide_backgrounds(palette);
  set_window_shown(true, palette);

  const Key key = let_user_select(selection, palette, help_colour);
  field_editor().last_key = key;
  return key == Key::Esc ? current : selection.attribute();
}

}  // namespace runtime
