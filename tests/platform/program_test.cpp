#include "platform/program.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "tests/support/scratch.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;

TEST(Program, EveryExitRoutineRunsAndTheFirstFailureIsKept) {
  const test::Scratch scratch;
  bool files_closed = false;
  const ProgramEnd end = run_to_end([&] {
    at_program_end([&] { files_closed = true; });
    at_program_end([] { fail_program("second"); });
    at_program_end([] { throw std::runtime_error("first"); });
  });
  EXPECT_TRUE(files_closed);
  EXPECT_EQ(end.status, kFailureStatus);
  EXPECT_EQ(end.reason, "Internal error: first");
}

TEST(Program, AMemoryShortageSaysSoOnItsLine) {
  const test::Scratch scratch;
  EXPECT_EQ(run_to_end([] { throw std::bad_alloc(); }).reason, "NOT ENOUGH MEMORY");
}

/// The wait status of a child that has ended within the time, and otherwise none.
std::optional<int> ended_within(pid_t child, std::chrono::seconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  for (int status = 0; std::chrono::steady_clock::now() < deadline;) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    std::this_thread::sleep_for(10ms);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return std::nullopt;
}

// What runs after `main` can hang, as a leak check does when a hang-up's SIGCONT comes at the wrong
// moment; the signal that comes with it must still end the process.
TEST(Program, AHangUpOrSigtermStillEndsTheProcessAfterTheRun) {
  for (const int signal : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      std::array<char*, 2> arguments{const_cast<char*>("PROGRAM"), nullptr};
      run_main(1, arguments.data(), [] {});
      std::ignore = write(ready[1], "!", 1);
      for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, signal);
    const std::optional<int> status = ended_within(child, 10s);
    ASSERT_TRUE(status.has_value()) << "the process outlived the signal";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal);
  }
}

}  // namespace
