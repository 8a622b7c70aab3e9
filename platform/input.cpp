// The keyboard and the mouse share one queue, so that their events keep their order.

#include <cstdlib>
#include <string_view>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/signals.h"
#include "platform/state.h"

namespace platform {
namespace {

constexpr std::uint8_t kModifiers = kRightShift | kLeftShift | kCtrl | kAlt;

bool mouse_asked_for() {
  const char* setting = std::getenv("KVMOUSE");
  return setting != nullptr && std::string_view(setting) == "1";
}

struct Input {
  InputQueue queue;
  std::uint8_t shift_flags = 0;
  bool has_mouse = mouse_asked_for();
};

Input& input() { return program_state<Input>(); }

template <class Event>
std::optional<Event> first_in_line() {
  const InputQueue& queue = input().queue;
  if (queue.empty() || !std::holds_alternative<Event>(queue.front())) return std::nullopt;
  return std::get<Event>(queue.front());
}

}  // namespace

std::optional<Keystroke> peek_keystroke() {
  end_if_signalled();
  if (input().queue.empty()) console().collect_input(input().queue);
  return first_in_line<Keystroke>();
}

std::optional<Keystroke> take_keystroke() {
  const std::optional<Keystroke> key = peek_keystroke();
  if (!key) return std::nullopt;
  input().queue.pop_front();
  input().shift_flags = (input().shift_flags & ~kModifiers) | key->shift_flags;
  return key;
}

void discard_input() {
  console().await_input(input().queue, Wait::Pause, 0);
  input().queue.clear();
}

void await_input(Wait wait, int milliseconds) {
  end_if_signalled();
  show_screen();
  if (input().queue.empty()) console().await_input(input().queue, wait, milliseconds);
}

std::uint8_t shift_flags() { return input().shift_flags; }

void set_shift_flag(ShiftFlag flag, bool set) {
  input().shift_flags = set ? input().shift_flags | flag : input().shift_flags & ~flag;
}

bool mouse_present() { return input().has_mouse; }

std::optional<MouseAction> take_mouse_action() {
  const std::optional<MouseAction> action = first_in_line<MouseAction>();
  if (action) input().queue.pop_front();
  return action;
}

}  // namespace platform
