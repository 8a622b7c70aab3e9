#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// The bits of the BIOS shift flags.
enum ShiftFlag : std::uint8_t {
  kRightShift = 0x01,
  kLeftShift = 0x02,
  kCtrl = 0x04,
  kAlt = 0x08,
  kScrollLock = 0x10,
  kNumLock = 0x20,
  kCapsLock = 0x40,
  kInsertLock = 0x80,
};

/// A key as the BIOS gives it: a character, or else a scan code.
struct Keystroke {
  char character = 0;
  std::uint8_t scan_code = 0;
  std::uint8_t shift_flags = 0;  ///< Shift, Ctrl and Alt, as far as the terminal tells

  bool operator==(const Keystroke&) const = default;
};

/// A letter that the code page lacks, so that no key of a PC gives it. A field refuses it out loud,
/// as it refuses a letter that its picture does not take.
inline constexpr Keystroke kUntypableLetter{};

constexpr bool is_untypable(const Keystroke& key) {
  return key.character == 0 && key.scan_code == 0;
}

/// The key that is next in line. Neither call waits, and both are cheap enough for a work loop.
std::optional<Keystroke> peek_keystroke();
std::optional<Keystroke> take_keystroke();

/// Drops the keys and mouse actions that have not been taken.
void discard_input();

enum class Wait {
  /// The program cannot go on without a key, and wakes only to keep its clocks going. Without a
  /// terminal this ends the program.
  ForKey,
  /// The program goes on by itself when the time is up.
  Pause,
};

/// Shows the screen and sleeps until there is a key or mouse action, or for `milliseconds`.
void await_input(Wait wait, int milliseconds);

/// The modifiers of the last key taken, and the locks. A terminal does not report its lock keys, so
/// those are off until `set_shift_flag` sets them.
std::uint8_t shift_flags();
void set_shift_flag(ShiftFlag flag, bool set);

}  // namespace platform
