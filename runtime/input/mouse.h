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

/// Whether a button has gone down, or come up, since the last such question.
bool mouse_pressed(platform::MouseButton button);
bool mouse_released(platform::MouseButton button);

/// Back to the middle of the screen, with no click pending.
void recentre_mouse();

bool mouse_key_waiting();

/// The key of the click or movement that `mouse_key_waiting` has found.
std::optional<Key> take_mouse_key();

}  // namespace runtime
