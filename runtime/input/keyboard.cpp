/*
 * Joins keyboard and mouse into one stream of keys, and offers several ways to wait for it.
 * Reading and polling go through hooks when these are set, otherwise to the real devices. Each
 * real poll runs the idle hook, so loops that poll keep background work going, and the sleeping
 * functions run another hook before they sleep. Hooks, flags and the guards against re-entry share
 * one record.
 */
#include "runtime/input/keyboard.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/override.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "platform/state.h"
#include "runtime/input/mouse.h"
#include "runtime/input/switches.h"
#include "runtime/text/national.h"

namespace runtime {
namespace {

constexpr std::uint8_t kLastStandardScanCode = 0x84;
constexpr std::uint8_t kExtendedCodeBit = 0x80;
constexpr int kPauseStepMs = 100;
constexpr int kSecondMs = 1000;

struct InputLayer {
  InputHooks hooks;
  InputFlags flags;
  bool started = false;
  bool in_idle_hook = false;
  bool in_sleep_hook = false;
};

InputLayer& layer() { return platform::program_state<InputLayer>(); }

/// Runs a copy, because a hook may replace itself.
void run_unless_running(const std::function<void()>& hook, bool& running) {
  // A hook that polls for keys itself would otherwise call itself without end.
  if (!hook || running) return;
  const platform::Override mark(running, true);
  std::function<void()>{hook}();
}

// Polling has a side effect: without enhanced keys, keystrokes with a scan code above 0x84 are
// removed here, so they neither count as waiting nor block those behind them.
bool keystroke_waiting() {
  while (const std::optional<platform::Keystroke> key = platform::peek_keystroke()) {
    if (input_flags().enhanced || key->scan_code <= kLastStandardScanCode) return true;
    platform::take_keystroke();
  }
  return false;
}

// Needs a waiting keystroke, since value() throws on an empty result. Ctrl and Alt are noted as
// they stand when the key is taken.
Key take_keyboard_key() {
  const platform::Keystroke key = platform::take_keystroke().value();
  input_flags().ctrl = shift_state_test(platform::kCtrl);
  input_flags().alt = shift_state_test(platform::kAlt);
  if (platform::is_untypable(key)) return Key::Untypable;
  if (key.scan_code == 0) return character_key(key.character);
  // F1 has scan code 59; with the high bit it is 187, the code that Key::F1 is built on. A code
  // that has the bit already, such as 132 for Ctrl-PgUp, stays as it is.
  return extended_key(key.scan_code | kExtendedCodeBit);
}

bool input_waiting() { return keystroke_waiting() || mouse_key_waiting(); }

void sleep_for_input(platform::Wait wait, int milliseconds) {
  run_unless_running(input_hooks().before_sleep, layer().in_sleep_hook);
  platform::await_input(wait, milliseconds);
}

void sleep_until_next_second() {
  // At 25 hundredths past the second this waits at most 1000 - 250 = 750 ms, which keeps clocks
  // drawn between sleeps in step.
  sleep_for_input(platform::Wait::ForKey, kSecondMs - platform::local_time().hundredths * 10);
}

}  // namespace

InputHooks& input_hooks() { return layer().hooks; }

InputFlags& input_flags() { return layer().flags; }

void init_input_layer() {
  if (std::exchange(layer().started, true)) return;
  input_flags().enhanced = !has_switch("K");
  recentre_mouse();
}

Key read_key() { return input_hooks().read_key ? input_hooks().read_key() : read_real_key(); }

Key read_upper_case_key() {
  const Key key = read_key();
  // An extended key has no character, so converting it would lose its code.
  return is_extended(key) ? key : character_key(upper_case_char(key_character(key)));
}

bool key_waiting() {
  if (!input_hooks().key_waiting) return real_key_waiting();
  // A hook need not look at the real devices, so a signal to end the program is checked for here.
  platform::end_if_signalled();
  return input_hooks().key_waiting();
}

Key read_real_key() {
  while (!real_key_waiting()) sleep_until_next_second();
  // A mouse key goes before a keystroke. When there is none, the poll above has made sure that a
  // keystroke waits.
  const std::optional<Key> mouse_key = take_mouse_key();
  input_flags().mouse_key = mouse_key.has_value();
  return mouse_key ? *mouse_key : take_keyboard_key();
}

bool real_key_waiting() {
  // The idle hook learns of a key first, or a screen saver that is just due would swallow it.
  const bool found = input_waiting();
  if (found) input_flags().activity = true;
  run_unless_running(input_hooks().idle, layer().in_idle_hook);
  // Looks again, because the idle hook may have taken the key. A key that first arrives during the
  // hook is left for the next poll.
  if (!found || !input_waiting()) return false;
  input_flags().activity = true;
  return true;
}

void await_last_key(Key (*read)()) {
  try {
    read();
  } catch (const platform::ProgramEnd&) {
    return;
  }
}

void wait_for_key(const std::function<void()>& on_tick) {
  while (!key_waiting()) {
    // Runs before the first sleep too, so the caller need not draw the first state itself.
    if (on_tick) on_tick();
    sleep_until_next_second();
  }
}

bool sleep_until_key(int milliseconds) {
  if (key_waiting()) return true;
  sleep_for_input(platform::Wait::ForKey, milliseconds);
  return key_waiting();
}

bool pause_unless_key(int milliseconds) {
  // The end is fixed once, so time spent in hooks counts towards the pause.
  const std::int64_t end = platform::monotonic_ms() + milliseconds;
  // Shown even when a key cuts the pause short, but never before what it shows is saved.
  run_unless_running(input_hooks().before_sleep, layer().in_sleep_hook);
  platform::show_screen();
  while (!key_waiting()) {
    const auto left = static_cast<int>(end - platform::monotonic_ms());
    // A signal to end counts as the time running out, so callers do not go on to read a key.
    if (left <= 0 || platform::ending_signal()) return false;
    // Sleeps at most a second at a time, to poll in between: 2500 ms become about 1000, 1000 and
    // 500.
    sleep_for_input(platform::Wait::Pause, std::min(left, kSecondMs));
  }
  return true;
}

void wait_ms_or_key(int milliseconds) {
  // Whole steps of 100 ms, less one: 1050 ms gives 10 - 1 = 9 steps, or 900 ms. Below 200 ms there
  // is no pause at all.
  const int steps = milliseconds / kPauseStepMs - 1;
  if (steps > 0 && pause_unless_key(steps * kPauseStepMs)) read_key();
}

void wait_seconds_or_key(double seconds) {
  // The key that cuts the wait short is used up and does not reach the next reader.
  if (pause_unless_key(static_cast<int>(seconds * kSecondMs))) read_key();
}

void flush_keys() {
  while (key_waiting()) read_key();
}

void recentre_mouse_and_flush() {
  // Empties the platform's input directly, whereas flush_keys reads through the hooks.
  platform::discard_input();
  recentre_mouse();
}

bool enhanced_keyboard_present() { return true; }

bool shift_state_test(std::uint8_t mask) { return (platform::shift_flags() & mask) != 0; }

bool extended_shift_test(std::uint8_t mask) {
  return ((mask & kLeftCtrlHeld) != 0 && shift_state_test(platform::kCtrl)) ||
         ((mask & kLeftAltHeld) != 0 && shift_state_test(platform::kAlt));
}

void set_caps_lock(bool locked) { platform::set_shift_flag(platform::kCapsLock, locked); }

void set_num_lock(bool locked) { platform::set_shift_flag(platform::kNumLock, locked); }

void set_scroll_lock(bool locked) { platform::set_shift_flag(platform::kScrollLock, locked); }

std::string lock_keys_status_text() {
  const auto lamp = [](platform::ShiftFlag lock, std::string_view name) {
    // An unlit lamp leaves as many blanks as its name is long, so the line is always 4 + 5 + 6 =
    // 15 characters and overwrites the one before.
    return shift_state_test(lock) ? std::string(name) : std::string(name.size(), ' ');
  };
  return lamp(platform::kCapsLock, "CAPS") + lamp(platform::kNumLock, " NUM ") +
         lamp(platform::kScrollLock, "SCROLL");
}

}  // namespace runtime
