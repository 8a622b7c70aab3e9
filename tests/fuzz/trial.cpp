/*
 * Sets up a home for one input, runs programs in it and answers their waits. Events from `arrive`
 * go first, then the bytes of `keys`, until there is no key left to give. After each run the
 * checks look at how the program ended and how large its files grew.
 */
#include "tests/fuzz/trial.h"

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/file.h"
#include "platform/file_buffer.h"
#include "platform/state.h"

namespace test::fuzz {
namespace {

namespace fs = std::filesystem;

/// No input is large enough to explain a larger file.
constexpr std::uintmax_t kLargestFile = 32 << 20;
/// Longer than any timed message. After it the user stops waiting, for a diskette for example.
constexpr int kPatienceMs = 20'000;

}  // namespace

Trial::Trial(const Files& sound, Input input)
    : keys(std::move(input.keys)), replaced(std::move(input.files)) {
  // Only names in `sound` are written, so a replaced file that the target does not have stays out
  // of the home.
  for (const auto& [name, content] : sound) {
    scratch.write(name, replaced.contains(name) ? replaced.at(name) : content);
  }
  scratch.set_variable("KVDRIVE_Z", scratch.home());
  scratch.set_variable("KVPRN", scratch.home() / "printed");
  scratch.set_variable("PATH", scratch.home());
  set_key_source([this] { return next_key(); });
}

void Trial::run(const std::function<void()>& program, std::vector<std::string> arguments) {
  // State left by an earlier trial in the same process could make a failing input impossible to
  // repeat.
  platform::forget_program_state();
  platform::set_file_buffer_size(platform::FileBuffer::kSmallest);  // large ones slow ASan down
  arguments.insert(arguments.begin(), scratch.home() / "PROGRAM");
  platform::set_command_line(std::move(arguments));
  end = platform::run_to_end(program);

  EXPECT_THAT(end.reason, testing::Not(testing::StartsWith("Internal error"))) << screen();
  for (const auto& entry : fs::recursive_directory_iterator(scratch.home())) {
    if (!entry.is_regular_file()) continue;
    EXPECT_LE(entry.file_size(), kLargestFile) << entry.path();
  }
}

void Trial::arrive(const platform::InputQueue& events) {
  arrived_.insert(arrived_.end(), events.begin(), events.end());
}

std::optional<runtime::Key> Trial::next_key() {
  // Watchers run before the next key is taken, and also when none is left, so they see the screen
  // after the last key.
  for (const auto& watcher : watchers) watcher();
  paused_ms_ = 0;
  if (keys.empty()) return std::nullopt;
  const char byte = keys.front();
  keys.erase(0, 1);
  return key_of(byte);
}

void Trial::await_input(platform::InputQueue& queue, platform::Wait wait, int milliseconds) {
  if (!arrived_.empty()) {
    queue.push_back(arrived_.front());
    return arrived_.pop_front();
  }
  // Twenty pauses of 1000 ms add up to 20,000, which is still within the limit. The next one
  // becomes a wait for a key, and `next_key` sets the sum back to 0.
  if (wait == platform::Wait::Pause) paused_ms_ += milliseconds;
  ScriptedConsole::await_input(queue, paused_ms_ > kPatienceMs ? platform::Wait::ForKey : wait,
                               milliseconds);
}

}  // namespace test::fuzz
