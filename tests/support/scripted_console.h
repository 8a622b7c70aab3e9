#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/console.h"
#include "runtime/input/key.h"
#include "tests/support/key_names.h"
#include "tests/support/scratch.h"
#include "tests/support/screenshot.h"

namespace test {

/// Stands in for the terminal and the clock while it lives. Write the script, then call the code:
///
///     Screenshot asking;
///     type("Smith").capture(asking).type("<Enter>");
///     EXPECT_EQ(ask_name(), "Smith");
///     EXPECT_TRUE(asking.contains("Name : Smith")) << asking;
///
/// The script moves on only when the program waits for a key, and by one key for each wait, so
/// nothing is lost as type-ahead or taken for an abort. Delays and timed messages pass at once and
/// move the clock. When the script runs out, the test fails, shows the screen and ends the program.
class ScriptedConsole : public platform::Console {
 public:
  ScriptedConsole() = default;

  /// Keys as `parse_keys` reads them: "Smith<Enter><Down*3><F10>".
  ScriptedConsole& type(std::string_view keys);
  ScriptedConsole& press(runtime::Key key);

  /// Needs KVMOUSE=1.
  ScriptedConsole& use_mouse(platform::MouseAction action);

  /// Steps that run while the program waits, once it has dealt with the keys before them.
  ScriptedConsole& then(std::function<void()> step);
  ScriptedConsole& capture(Screenshot& screenshot);
  ScriptedConsole& expect_text(std::string_view text);
  ScriptedConsole& expect_no_text(std::string_view text);

  /// The user does nothing for a while; clocks tick and the screen saver may start.
  ScriptedConsole& idle(double seconds);

  /// Keys that do not wait to be asked for: they are there as soon as the program, having taken the
  /// keys before them, has tested for a key `after_tests` times. For aborts and cut-short pauses.
  ScriptedConsole& type_ahead(std::string_view keys, int after_tests = 0);

  /// Ends the program at this wait as a lost terminal does. Run it under `platform::run_to_end`.
  ScriptedConsole& hang_up();

  /// Supplies the keys once the script has run out; giving none hangs up.
  void set_key_source(std::function<std::optional<runtime::Key>()> source);

  bool script_finished() const { return script_.empty(); }

  /// The clock starts on Wednesday 15 March 1995 at 10:30:00 and moves only with waits and these.
  void set_clock(const platform::DateTime& time);
  void advance_clock(double seconds);

  int bells() const { return bells_; }

  /// Whether a text stood on the screen at any wait or delay so far: a timed message, for example.
  bool was_shown(std::string_view text) const;

  void show(std::span<const platform::Cell> cells, platform::Cursor cursor) override;
  void ring_bell() override { ++bells_; }
  void collect_input(platform::InputQueue& queue) override;
  void await_input(platform::InputQueue& queue, platform::Wait wait, int milliseconds) override;
  void sleep(int milliseconds) override;
  platform::ClockTime local_time() override;
  std::int64_t monotonic_ms() override { return elapsed_ms_; }

 private:
  /// One of: input, an action, or a time of doing nothing.
  struct Step {
    platform::InputQueue input;
    std::optional<int> unasked_after_tests;
    std::function<void()> action;
    std::int64_t idle_ms = 0;
  };

  void pass_time(std::int64_t milliseconds);
  [[noreturn]] void give_up(std::string_view why);
  void play_script(platform::InputQueue& queue, int milliseconds);
  void ask_key_source(platform::InputQueue& queue);

  platform::ConsolePlug plug_{*this};
  std::deque<Step> script_;
  std::function<std::optional<runtime::Key>()> key_source_;
  std::unordered_set<std::string> shown_lines_;
  std::int64_t clock_ms_ = 795'263'400'000;  ///< since 1970
  std::int64_t elapsed_ms_ = 0;
  std::int64_t unattended_ms_ = 0;  ///< spent in delays since the program last waited for a key
  int bells_ = 0;
};

/// A fresh machine with a scripted console. A script that is not used up fails the test.
class ConsoleTest : public ::testing::Test, public ScriptedConsole {
 protected:
  ~ConsoleTest() override;

  Scratch scratch;
};

}  // namespace test
