#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <variant>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace platform {

using InputEvent = std::variant<Keystroke, MouseAction>;
using InputQueue = std::deque<InputEvent>;

/// The one seam between the programs and their user: display, input, bell and time. Programs do not
/// call it; they use `screen.h`, `keyboard.h`, `mouse.h`, `speaker.h` and `clock.h`.
class Console {
 public:
  virtual ~Console() = default;

  virtual void show(std::span<const Cell> cells, Cursor cursor) = 0;
  virtual void ring_bell() = 0;

  /// Appends the input that has arrived, without waiting.
  virtual void collect_input(InputQueue& queue) = 0;

  /// Sleeps until it has appended some input, or for at most `milliseconds`.
  virtual void await_input(InputQueue& queue, Wait wait, int milliseconds) = 0;

  virtual void sleep(int milliseconds) = 0;
  virtual ClockTime local_time() = 0;
  virtual std::int64_t monotonic_ms() = 0;

  /// Leaves the display to a child program until the next `show`, which draws everything afresh.
  virtual void hand_over() {}

  /// Something else may have written on the display: the next `show` draws everything afresh.
  virtual void distrust_display() {}
};

/// The console in use. Unless one is plugged in, it has the host's clock and no terminal.
Console& console();

/// Makes a console the one in use for as long as this lives.
class ConsolePlug {
 public:
  explicit ConsolePlug(Console& plugged);
  ~ConsolePlug();
  ConsolePlug(const ConsolePlug&) = delete;
  ConsolePlug& operator=(const ConsolePlug&) = delete;

 private:
  Console* former_;
};

}  // namespace platform
