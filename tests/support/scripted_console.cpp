/*
 * Plays a queue of steps to the program under test and keeps a clock that moves only when told to.
 * The builder methods append steps, and `await_input` and `collect_input` hand them to the program
 * through `play_script`. Delays add to the clock without real waiting, and a running total of them
 * catches a program that never asks for a key. When the steps are used up, keys come from the key
 * source, or the test fails and the program is ended.
 */
#include "tests/support/scripted_console.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "platform/code_page.h"
#include "platform/program.h"

namespace test {
namespace {

using runtime::Key;

/// Longer than any timed message or run of retries.
constexpr std::int64_t kLongestUnattendedMs = 3'600'000;

std::int64_t to_milliseconds(double seconds) { return std::llround(seconds * 1000); }

// The modifier is read from the front of the key's name, so "<CtrlPgUp>" gives kCtrl. A name
// without such a prefix gives 0.
std::uint8_t modifiers_of(Key key) {
  const std::string name = key_name(key);
  if (name.starts_with("<Ctrl")) return platform::kCtrl;
  if (name.starts_with("<Alt")) return platform::kAlt;
  return name.starts_with("<Shift") ? platform::kLeftShift : 0;
}

platform::Keystroke keystroke_of(Key key) {
  platform::Keystroke stroke{.character = key_character(key), .shift_flags = modifiers_of(key)};
  if (is_extended(key)) {
    // Only the highest scan codes keep their top bit in the key code.
    stroke.scan_code = key <= Key::F12 ? key_code(key) : key_code(key) - 128;
  }
  return stroke;
}

[[noreturn]] void lose_terminal() { platform::fail_program("The terminal has hung up"); }

}  // namespace

ScriptedConsole& ScriptedConsole::type(std::string_view keys) {
  for (const Key key : parse_keys(keys)) press(key);
  return *this;
}

ScriptedConsole& ScriptedConsole::press(Key key) {
  // One step for each key, because `play_script` stops after the first step that brings input.
  script_.push_back({.input = {keystroke_of(key)}});
  return *this;
}

ScriptedConsole& ScriptedConsole::use_mouse(platform::MouseAction action) {
  script_.push_back({.input = {action}});
  return *this;
}

ScriptedConsole& ScriptedConsole::then(std::function<void()> step) {
  script_.push_back({.action = std::move(step)});
  return *this;
}

ScriptedConsole& ScriptedConsole::capture(Screenshot& screenshot) {
  // Holds a reference until the step runs, so the screenshot must outlive that part of the script.
  return then([&screenshot] { screenshot = screen(); });
}

ScriptedConsole& ScriptedConsole::expect_text(std::string_view text) {
  // The text is copied, since the view's characters may be gone by the time the step runs.
  return then([wanted = std::string(text)] {
    if (!screen().contains(wanted)) ADD_FAILURE() << "Not on the screen: " << wanted << screen();
  });
}

ScriptedConsole& ScriptedConsole::expect_no_text(std::string_view text) {
  return then([unwanted = std::string(text)] {
    if (screen().contains(unwanted)) ADD_FAILURE() << "On the screen: " << unwanted << screen();
  });
}

ScriptedConsole& ScriptedConsole::idle(double seconds) {
  script_.push_back({.idle_ms = to_milliseconds(seconds)});
  return *this;
}

ScriptedConsole& ScriptedConsole::type_ahead(std::string_view keys, int after_tests) {
  Step step{.unasked_after_tests = after_tests};
  // All keys share one step and so reach the queue together, unlike those of `type`.
  for (const Key key : parse_keys(keys)) step.input.emplace_back(keystroke_of(key));
  script_.push_back(std::move(step));
  return *this;
}

ScriptedConsole& ScriptedConsole::hang_up() { return then(lose_terminal); }

void ScriptedConsole::set_key_source(std::function<std::optional<Key>()> source) {
  key_source_ = std::move(source);
}

void ScriptedConsole::set_clock(const platform::DateTime& time) {
  std::tm fields{.tm_sec = time.second,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = time.day,
                 .tm_mon = time.month - 1,
                 .tm_year = time.year - 1900};
  // `timegm` here and `gmtime_r` in `local_time` both work in UTC, so the host's time zone has no
  // effect. Only the clock is set: `monotonic_ms` does not jump.
  clock_ms_ = std::int64_t{timegm(&fields)} * 1000;
}

void ScriptedConsole::advance_clock(double seconds) { pass_time(to_milliseconds(seconds)); }

bool ScriptedConsole::was_shown(std::string_view text) const {
  return std::any_of(shown_lines_.begin(), shown_lines_.end(), [&](const std::string& line) {
    // Rows are kept as code page bytes and converted here. They are searched one by one, so a text
    // that runs over two rows is not found.
    return platform::to_utf8(line).find(text) != std::string::npos;
  });
}

void ScriptedConsole::show(std::span<const platform::Cell> cells, platform::Cursor /*cursor*/) {
  std::string line(platform::kScreenColumns, ' ');
  // Each round reads a full row, so the number of cells must be a multiple of kScreenColumns. The
  // set keeps a repeated row once.
  for (; !cells.empty(); cells = cells.subspan(line.size())) {
    std::transform(cells.data(), cells.data() + line.size(), line.data(),
                   [](platform::Cell cell) { return cell.character; });
    shown_lines_.insert(line);
  }
}

void ScriptedConsole::collect_input(platform::InputQueue& queue) {
  if (script_.empty() || !script_.front().unasked_after_tests) return;
  // Compares before it counts down: with `after_tests` 0 the keys come at the first test, with 2
  // at the third.
  if ((*script_.front().unasked_after_tests)-- == 0) play_script(queue, 0);
}

void ScriptedConsole::await_input(platform::InputQueue& queue, platform::Wait wait,
                                  int milliseconds) {
  if (wait == platform::Wait::ForKey) return play_script(queue, milliseconds);
  // A wait that is not for a key gets only type-ahead that is due. Otherwise its time passes as a
  // delay, and the other steps stay for the next real wait.
  collect_input(queue);
  if (queue.empty()) sleep(milliseconds);
}

void ScriptedConsole::sleep(int milliseconds) {
  pass_time(milliseconds);
  unattended_ms_ += milliseconds;
  // Since delays take no real time, a loop over them would spin forever. The total starts again at
  // each `play_script`.
  if (unattended_ms_ > kLongestUnattendedMs) {
    give_up("The program loops over delays and never waits for a key.");
  }
}

platform::ClockTime ScriptedConsole::local_time() {
  const std::time_t seconds = clock_ms_ / 1000;
  std::tm now{};
  gmtime_r(&seconds, &now);
  return {{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec},
          static_cast<int>((clock_ms_ % 1000 + 1000) % 1000 / 10)};
}

void ScriptedConsole::pass_time(std::int64_t milliseconds) {
  clock_ms_ += milliseconds;
  elapsed_ms_ += milliseconds;
}

void ScriptedConsole::give_up(std::string_view why) {
  ADD_FAILURE() << why << screen();
  // Starts the count afresh, so that delays while the program is ending do not soon bring it back
  // here.
  unattended_ms_ = 0;
  platform::fail_program(why);
}

void ScriptedConsole::play_script(platform::InputQueue& queue, int milliseconds) {
  unattended_ms_ = 0;
  while (!script_.empty()) {
    // Idle time is used up by one wait after another, each returning without a key. Against waits
    // of 300 ms, `idle(1)` lasts for 300, 300, 300 and 100; the next wait drops the spent step and
    // goes on.
    if (std::int64_t& idle_ms = script_.front().idle_ms; idle_ms > 0) {
      const std::int64_t slept = std::min<std::int64_t>(idle_ms, milliseconds);
      idle_ms -= slept;
      return pass_time(slept);
    }
    // The step leaves the script before its action runs, so an action that ends the program, as
    // `hang_up` does, is not played again.
    const Step step = std::move(script_.front());
    script_.pop_front();
    if (step.action) step.action();
    queue.insert(queue.end(), step.input.begin(), step.input.end());
    // Steps without input do not end the wait: actions run one after another until a step brings
    // keys.
    if (!step.input.empty()) return;
  }
  ask_key_source(queue);
}

void ScriptedConsole::ask_key_source(platform::InputQueue& queue) {
  if (!key_source_) give_up("The script has run out, and the program waits for a key.");
  shown_lines_.clear();  // a random user would pile them up without end
  const std::optional<Key> key = key_source_();
  if (!key) lose_terminal();
  queue.emplace_back(keystroke_of(*key));
}

ConsoleTest::~ConsoleTest() {
  // A test that has already failed often leaves steps behind, so the leftover script is not
  // reported on top of that.
  if (!HasFailure() && !script_finished()) {
    ADD_FAILURE() << "The program ended before its script did." << screen();
  }
}

}  // namespace test
