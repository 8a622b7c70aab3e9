#include "platform/program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/override.h"
#include "platform/signals.h"
#include "platform/state.h"
#include "platform/terminal.h"

namespace platform {
namespace {

constexpr std::size_t kReserveSize = std::size_t{64} << 10;
constexpr const char* kOutOfMemory = "NOT ENOUGH MEMORY";

struct ExitRoutines {
  std::vector<std::function<void()>> pending;
  bool running = false;
};

ProgramEnd outcome_of(const std::function<void()>& work) {
  try {
    work();
    return {};
  } catch (const ProgramEnd& thrown) {
    return thrown;
  } catch (const std::bad_alloc&) {
    // Before the heap's own handler is there to show its box, or when even its reserve is gone.
    return {kFailureStatus, kOutOfMemory};
  } catch (const std::exception& error) {
    return {kFailureStatus, std::string("Internal error: ") + error.what()};
  }
}

/// A routine that fails does not keep the others from running; the first failure is kept.
void run_exit_routines(ProgramEnd& end) {
  auto& [pending, running] = program_state<ExitRoutines>();
  const Override mark(running, true);
  while (!pending.empty()) {
    const std::function<void()> routine = std::move(pending.back());
    pending.pop_back();
    const ProgramEnd outcome = outcome_of(routine);
    if (end.status == 0) end = outcome;
  }
}

[[noreturn]] void leave(ProgramEnd end) {
  run_exit_routines(end);
  throw ProgramEnd(std::move(end));
}

ProgramEnd run_on_terminal(const std::function<void()>& body) {
  Terminal terminal;
  const ConsolePlug plug(terminal);
  ProgramEnd end = run_to_end(body);
  forget_program_state();
  return end;
}

/// The C++ library sets memory aside for the exceptions that it throws, but not when memory is
/// short from the start: then the first `std::bad_alloc` would end the program without a word.
void* memory_reserve = nullptr;

void give_back_reserve_and_throw() {
  std::set_new_handler(nullptr);
  give_up_memory_reserve();
  throw std::bad_alloc();
}

}  // namespace

void give_up_memory_reserve() {
  std::free(memory_reserve);
  memory_reserve = nullptr;
}

int run_main(int argc, char** argv, const std::function<void()>& body) {
  memory_reserve = std::malloc(kReserveSize);
  if (memory_reserve == nullptr) {
    std::fprintf(stderr, "%s\n", kOutOfMemory);
    return kFailureStatus;
  }
  std::set_new_handler(give_back_reserve_and_throw);
  ProgramEnd end;
  try {
    set_command_line({argv, argv + argc});
    watch_signals();
    end = run_on_terminal(body);
  } catch (const std::bad_alloc&) {
    end = {kFailureStatus, kOutOfMemory};
  }
  if (end.status != 0) std::fprintf(stderr, "%s\n", to_utf8(end.reason).c_str());
  stop_watching_signals();
  return end.status;
}

ProgramEnd run_to_end(const std::function<void()>& body) {
  ProgramEnd end = outcome_of(body);
  run_exit_routines(end);
  return end;
}

void at_program_end(std::function<void()> routine) {
  program_state<ExitRoutines>().pending.push_back(std::move(routine));
}

bool program_is_ending() { return program_state<ExitRoutines>().running; }

void end_program() { leave({}); }

void fail_program(std::string_view reason) { leave({kFailureStatus, std::string(reason)}); }

}  // namespace platform
