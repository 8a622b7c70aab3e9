/*
 * Turns the terminal's relative mouse actions into a position and button bits, and those into
 * keys. `follow_next_action` takes one action at a time, and the calls that ask for state, buttons
 * or a waiting key draw on it. A key is pending while the state differs from `kAtRest`;
 * `take_mouse_key` then translates it and puts the mouse back. Everything is kept in the one
 * `Mouse` of the program state.
 */
#include "runtime/input/mouse.h"

#include <algorithm>

#include "platform/screen.h"
#include "platform/state.h"

namespace runtime {
namespace {

constexpr MouseState kAtRest{.column = 40, .row = 13};

/// One direction of movement.
struct Axis {
  int first;
  int last;
  int ratio = kMickeysPerStep;
  int spare_mickeys = 0;

  int nearest(int place) const { return std::max(first, std::min(place, last)); }

  /// How many cells the terminal's steps come to. What is left over counts towards the next.
  int cells(int steps) {
    // With a ratio of 100, three single steps give 40, 80 and 120 mickeys: no cell, no cell, then
    // one cell with 20 left over. Division and remainder both round towards zero, so negative
    // steps mirror this.
    const int mickeys = spare_mickeys + steps * kMickeysPerStep;
    spare_mickeys = mickeys % ratio;
    return mickeys / ratio;
  }
};

struct Mouse {
  MouseKeys keys;
  MouseState state = kAtRest;
  Axis columns{1, platform::kScreenColumns};
  Axis rows{1, platform::kStandardRows};
  std::uint8_t pressed = 0;
  std::uint8_t released = 0;
  Key last_key = Key::None;
  platform::Pointer pointer;
  int hides = 1;  ///< the pointer shows when each has been undone
};

Mouse& mouse() { return platform::program_state<Mouse>(); }

void update_pointer() {
  Mouse& moved = mouse();
  moved.pointer.column = moved.state.column;
  moved.pointer.row = moved.state.row;
  platform::set_pointer(moved.hides == 0 ? std::optional(moved.pointer) : std::nullopt);
}

bool follow_next_action() {
  const std::optional<platform::MouseAction> action = platform::take_mouse_action();
  if (!action) return false;
  MouseState& state = mouse().state;
  state.buttons = action->buttons;
  mouse().pressed |= action->buttons;
  // One action counts as both the press and the release of its buttons. The bits pile up until
  // `take_bit` clears them.
  mouse().released |= action->buttons;
  mouse_move_to(state.column + mouse().columns.cells(action->right),
                state.row + mouse().rows.cells(action->down));
  return true;
}

bool take_bit(std::uint8_t& bits, std::uint8_t bit) {
  const bool was_set = (bits & bit) != 0;
  bits &= ~bit;
  return was_set;
}

/// A slanted movement keeps to the direction of the last key.
Key movement_key(const Mouse& moved) {
  // At column 42, row 14 the differences are 2 and 1: after Left or Right this gives the right
  // key, after another key the down key.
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
  update_pointer();
}

void mouse_limit_columns(int first, int last) {
  // The position is not touched here; the new limits take effect at the next `mouse_move_to`.
  mouse().columns.first = first;
  mouse().columns.last = last;
}

void mouse_limit_rows(int first, int last) {
  mouse().rows.first = first;
  mouse().rows.last = last;
}

void mouse_set_ratio(int horizontal, int vertical) {
  // `cells` divides by the ratio, so it must not be zero.
  mouse().columns.ratio = std::max(horizontal, 1);
  mouse().rows.ratio = std::max(vertical, 1);
}

void mouse_show() {
  // Showings beyond the last hiding are not saved up: the count stops at 0.
  if (mouse_present()) mouse().hides = std::max(mouse().hides - 1, 0);
  update_pointer();
}

void mouse_hide() {
  ++mouse().hides;
  update_pointer();
}

void mouse_text_cursor(char character) {
  constexpr char kBitsKept = 0x77;
  mouse().pointer.screen_mask.character = '\0';
  // For example, 'H' (0x48) loses bit 3 and becomes '@' (0x40).
  mouse().pointer.cursor_mask = {static_cast<char>(character & kBitsKept), 0};
  update_pointer();
}

bool mouse_pressed(platform::MouseButton button) {
  follow_next_action();
  return take_bit(mouse().pressed, button);
}

bool mouse_released(platform::MouseButton button) {
  follow_next_action();
  return take_bit(mouse().released, button);
}

void recentre_mouse() {
  // Set directly, past the limits, because `mouse_key_waiting` compares with exactly this state.
  mouse().state = kAtRest;
  update_pointer();
}

bool mouse_key_waiting() {
  // A movement of less than a cell leaves the mouse at rest, so the loop goes on to the next
  // action.
  while (mouse().state == kAtRest) {
    if (!follow_next_action()) return false;
  }
  return true;
}

std::optional<Key> take_mouse_key() {
  if (mouse().state == kAtRest) return std::nullopt;
  const int buttons = mouse().state.buttons;
  // Buttons win over movement. Combination 1 is at index 0, and `at` throws for one above 7.
  mouse().last_key = buttons != 0 ? mouse_keys().buttons.at(buttons - 1) : movement_key(mouse());
  recentre_mouse();
  return mouse().last_key;
}

}  // namespace runtime
