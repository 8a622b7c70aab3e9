#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kFailureStatus = 1;

/// How a run ended. It is thrown to unwind to `run_to_end`; nothing else may swallow it.
struct ProgramEnd {
  int status = 0;
  std::string reason;  ///< what failed and why, in code page 437; empty after success
};

/// All that a `main` does: takes the command line, runs `body`, gives the terminal back, leaves the
/// reason of a failure on standard error, and returns the exit status.
int run_main(int argc, char** argv, const std::function<void()>& body);

/// Gives the allocator back the little memory that `run_main` keeps so that a shortage at the very
/// start can still be reported. A handler of failed allocations calls it before it reports one.
void give_up_memory_reserve();

/// Runs `body` and then the exit routines, however it ends. Tests start programs with this.
ProgramEnd run_to_end(const std::function<void()>& body);

/// Exit routines run once each, newest first, on every way out.
void at_program_end(std::function<void()> routine);

/// Whether the exit routines are running.
bool program_is_ending();

/// Runs the exit routines, while the callers' variables still exist, and ends with status 0.
[[noreturn]] void end_program();

/// The same with a non-zero status. `reason` is one line saying what failed and why.
[[noreturn]] void fail_program(std::string_view reason);

}  // namespace platform
