#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

/// Terminals agree on most keys. They differ in the shifted function keys and in Alt.
enum class Dialect { Xterm, LinuxConsole, Rxvt };

/// The dialect of a TERM name.
Dialect dialect_of(std::string_view terminal_name);

/// Turns a terminal's bytes into keys and mouse actions, however the bytes are cut into pieces.
/// What a PC has no key for is dropped. It does no I/O and knows no time.
class InputDecoder {
 public:
  explicit InputDecoder(Dialect dialect) : dialect_(dialect) {}

  void feed(std::string_view bytes, InputQueue& events);

  /// The start of a sequence whose rest has not come: a lone Esc, for one. Never long.
  std::string_view unfinished() const { return unfinished_; }

  /// Whether the bytes so far end inside a sequence, so that more of it should come soon. That is
  /// also so when a sequence too long for any key is being skipped, with nothing left unfinished.
  bool is_midway() const { return skipping_ || !unfinished_.empty(); }

  /// Whether all that has come since the last key is an Esc.
  bool holds_lone_escape() const { return !skipping_ && unfinished_ == "\x1B"; }

  /// Says that no rest will come, so that a lone Esc is the Esc key.
  void finish(InputQueue& events);

 private:
  /// What the mouse has done since its first button went down.
  struct Gesture {
    std::uint8_t held = 0;
    std::uint8_t chord = 0;
    bool dragged = false;
    int column = 0;
    int row = 0;
  };

  void decode(InputQueue& events, bool is_final);

  /// Drops the rest of a sequence too long for any key, up to and with its last byte.
  std::string_view skip(std::string_view bytes);
  std::optional<MouseAction> follow_mouse(int report, int column, int row, bool is_release);

  Dialect dialect_;
  std::string unfinished_;
  Gesture gesture_;
  bool skipping_ = false;
};

}  // namespace platform
