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

  /// Says that no rest will come, so that a lone Esc is the Esc key.
  void finish(InputQueue& events);

  /// How many answers of the terminal to a question for its attributes have come so far.
  int answers() const { return answers_; }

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
  std::optional<MouseAction> follow_mouse(int report, int column, int row, bool is_release);

  Dialect dialect_;
  std::string unfinished_;
  Gesture gesture_;
  int answers_ = 0;
};

}  // namespace platform
