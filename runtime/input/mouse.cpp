#include "runtime/input/mouse.h"

#include <algorithm>

#include "platform/screen.h"
#include "platform/state.h"

namespace runtime {
namespace {

constexpr MouseState kAtRest{.column = 40, .row = 13};

struct Range {
  int first;
  int last;

  int nearest(int place) const { return std::max(first, std::min(place, last)); }
};

struct Mouse {
  MouseKeys keys;
  MouseState state = kAtRest;
  Range columns{1, platform::kScreenColumns};
  Range rows{1, platform::kStandardRows};
  std::uint8_t pressed = 0;
  std::uint8_t released = 0;
  Key last_key = Key::None;
};

Mouse& mouse() { return platform::program_state<Mouse>(); }

bool follow_next_action() {
  const std::optional<platform::MouseAction> action = platform::take_mouse_action();
  if (!action) return false;
  MouseState& state = mouse().state;
  state.buttons = action->buttons;
  mouse().pressed |= action->buttons;
  mouse().released |= action->buttons;
  mouse_move_to(state.column + action->right, state.row + action->down);
  return true;
}

bool take_bit(std::uint8_t& bits, std::uint8_t bit) {
  const bool was_set = (bits & bit) != 0;
  bits &= ~bit;
  return was_set;
}

/// A slanted movement keeps to the direction of the last key.
Key movement_key(const Mouse& moved) {
  const int right = moved.state.column - kAtRest.column;
  const int down = moved.state.row - kAtRest.row;
  const bool was_sideways = moved.last_key == Key::Left || moved.last_key == Key::Right;
  if (right != 0 && (was_sideways || down == 0)) {
    return right > 0 ? moved.keys.right : moved.keys.left;
  }
  return down > 0 ? moved.keys.down : moved.keys.up;
}

}  // namespace

MouseKeys& mouse_keys() { return mouse().keys; }

MouseState mouse_state() {
  follow_next_action();
  return mouse().state;
}

void mouse_move_to(int column, int row) {
  mouse().state.column = mouse().columns.nearest(column);
  mouse().state.row = mouse().rows.nearest(row);
}

void mouse_limit_columns(int first, int last) { mouse().columns = {first, last}; }

void mouse_limit_rows(int first, int last) { mouse().rows = {first, last}; }

bool mouse_pressed(platform::MouseButton button) {
  follow_next_action();
  return take_bit(mouse().pressed, button);
}

bool mouse_released(platform::MouseButton button) {
  follow_next_action();
  return take_bit(mouse().released, button);
}

void recentre_mouse() { mouse().state = kAtRest; }

bool mouse_key_waiting() {
  while (mouse().state == kAtRest) {
    if (!follow_next_action()) return false;
  }
  return true;
}

std::optional<Key> take_mouse_key() {
  if (mouse().state == kAtRest) return std::nullopt;
  const int buttons = mouse().state.buttons;
  mouse().last_key = buttons != 0 ? mouse_keys().buttons.at(buttons - 1) : movement_key(mouse());
  recentre_mouse();
  return mouse().last_key;
}

}  // namespace runtime
