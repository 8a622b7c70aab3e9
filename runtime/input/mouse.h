#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/mouse.h"
#include "runtime/input/key.h"

// The mouse works as a joystick: a click is a key, and each movement away from the middle of the
// screen is one arrow key, after which it is put back.

namespace runtime {

struct MouseKeys {
  /// For the button combinations 1 to 7: left, right, both, middle, and those with the middle.
  std::array<Key, 7> buttons{Key::Enter, Key::Esc, Key::F1, Key::F1, Key::F1, Key::F1, Key::F1};
  Key up = Key::Up;
  Key down = Key::Down;
  Key left = Key::Left;
  Key right = Key::Right;
};

MouseKeys& mouse_keys();

struct MouseState {
  std::uint8_t buttons = 0;  ///< the `platform::MouseButton`s of a click not yet taken as a key
  int column = 0;
  int row = 0;

  bool operator==(const MouseState&) const = default;
};

using platform::mouse_present;

MouseState mouse_state();
void mouse_move_to(int column, int row);
void mouse_limit_columns(int first, int last);
void mouse_limit_rows(int first, int last);

/// A step of the wheel, or a drag by one cell, is this many mickeys.
inline constexpr int kMickeysPerStep = 40;

/// The mickeys that move the mouse by one cell. It starts with a cell to each step.
void mouse_set_ratio(int horizontal, int vertical);

/// The pointer is hidden at the start, and each hiding takes a showing to undo it.
void mouse_show();
void mouse_hide();

/// The pointer becomes this character, without its bits 3 and 7, in place of inverted colours.
void mouse_text_cursor(char character);

/// Whether a button has gone down, or come up, since the last such question.
bool mouse_pressed(platform::MouseButton button);
bool mouse_released(platform::MouseButton button);

/// Back to the middle of the screen, with no click pending.
void recentre_mouse();

bool mouse_key_waiting();

/// The key of the click or movement that `mouse_key_waiting` has found.
std::optional<Key> take_mouse_key();

}  // namespace runtime
