#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/keyboard.h"
#include "runtime/input/key.h"

// One stream of keys from the keyboard and the mouse.
//
// Never loop on `key_waiting` to wait. `wait_for_key` sleeps, keeps clocks and the screen saver
// going, and works with replaced hooks:
//
//     wait_for_key([&] { draw_clock(); });
//     const Key key = read_key();

namespace runtime {

struct InputHooks {
  std::function<Key()> read_key;       ///< when set, stands in for `read_real_key`
  std::function<bool()> key_waiting;   ///< when set, stands in for `real_key_waiting`
  std::function<void()> idle;          ///< runs at each `real_key_waiting`; never re-entered
  std::function<void()> before_sleep;  ///< runs before each sleep for a key; never re-entered
};

struct InputFlags {
  bool mouse_key = false;  ///< the last key came from the mouse
  bool ctrl = false;       ///< held with the last key from the keyboard
  bool alt = false;
  bool enhanced = true;   ///< keys that only a 101-key keyboard has, such as F11, are let through
  bool activity = false;  ///< set whenever a key is seen; the screen saver clears it
};

InputHooks& input_hooks();
InputFlags& input_flags();

/// Reads the K switch and looks for a mouse. Later calls do nothing.
void init_input_layer();

/// Waits for the next key and takes it.
Key read_key();

/// The same, with a typed letter as its capital.
Key read_upper_case_key();

/// Whether `read_key` would return at once. Cheap enough to test for an abort in a work loop.
bool key_waiting();

/// The same two without the hooks that stand in for them.
Key read_real_key();
bool real_key_waiting();

/// Waits for the key that dismisses a fatal message. Without a terminal it returns, the exit
/// routines having run, so that the caller can still fail the program for its own reason.
void await_last_key(Key (*read)());

/// Sleeps until a key is waiting, and leaves it unread. Until then `on_tick` runs: at once, and
/// again whenever the clock's second changes.
void wait_for_key(const std::function<void()>& on_tick = {});

/// One step of an animation that only a key ends: sleeps until a key arrives, for at most
/// `milliseconds`. True when a key is waiting; it stays unread.
bool sleep_until_key(int milliseconds);

/// A pause that ends by itself, or early at a key. True when a key is waiting; it stays unread.
bool pause_unless_key(int milliseconds);

/// Pauses that take and drop the key that ends them. The first is a step of 100 ms short.
void wait_ms_or_key(int milliseconds);
void wait_seconds_or_key(double seconds);

/// Reads keys, through the hooks, while one is waiting.
void flush_keys();

/// Drops what has been typed ahead and any mouse movement. A playback is not touched.
void recentre_mouse_and_flush();

bool enhanced_keyboard_present();

/// Whether any `platform::ShiftFlag` of the mask is set.
bool shift_state_test(std::uint8_t mask);

/// The keys that are held down, as the enhanced keyboard tells them.
enum HeldKey : std::uint8_t { kLeftCtrlHeld = 0x01, kLeftAltHeld = 0x02 };

/// Whether any `HeldKey` of the mask is held down.
bool extended_shift_test(std::uint8_t mask);

void set_caps_lock(bool locked);
void set_num_lock(bool locked);
void set_scroll_lock(bool locked);

/// "CAPS NUM SCROLL", with blanks for each lock that is off.
std::string lock_keys_status_text();

}  // namespace runtime
