#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/program.h"
#include "tests/fuzz/input.h"
#include "tests/support/scripted_console.h"

namespace test::fuzz {

/// One input on a fresh machine. The user types `keys`, and then the terminal hangs up. What must
/// hold is stated with GoogleTest's EXPECT macros.
class Trial : private ScriptedConsole {
 public:
  /// The home gets the `sound` files, except those that the input replaces.
  Trial(const Files& sound, Input input);

  /// Runs a program afresh. It may fail, but not of an internal error, and it must not fill the
  /// disk. It finds its own files in the home.
  void run(const std::function<void()>& program, std::vector<std::string> arguments = {});

  /// For a target that has another use for the keys' bytes: nothing is left to be typed.
  std::string take_keys() { return std::exchange(keys, {}); }

  /// Input straight from a terminal, which comes one event at a time before `keys`.
  void arrive(const platform::InputQueue& events);

  Scratch scratch;
  std::string keys;          ///< those not typed yet
  const Files replaced;      ///< the input's files
  platform::ProgramEnd end;  ///< of the last run
  /// Each is called whenever the program waits for a key.
  std::vector<std::function<void()>> watchers;

 private:
  std::optional<runtime::Key> next_key();
  void show(std::span<const platform::Cell> /*cells*/, platform::Cursor /*cursor*/) override {}
  void await_input(platform::InputQueue& queue, platform::Wait wait, int milliseconds) override;

  platform::InputQueue arrived_;
  int paused_ms_ = 0;  ///< since the last key
};

}  // namespace test::fuzz
