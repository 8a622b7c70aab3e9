/*
 * Decides what a latched error leads to: another try, a return with the error still latched, or
 * the end of the program.
 */
#include "runtime/database/error_handler.h"

#include <utility>

#include "platform/clock.h"
#include "platform/program.h"
#include "runtime/database/io_error.h"

namespace runtime {
namespace {

bool user_wants_retry() { return engine().ask_to_retry && engine().ask_to_retry(); }

/// False when the user gives up.
bool use_up_try(RetryBudget& budget) {
  if (budget.delay_milliseconds > 0) platform::sleep_ms(budget.delay_milliseconds);
  // A counter that starts at 0 drops to -1, so nobody is asked and handle_io_error leaves the
  // latch set. One that starts at 1 reaches 0, and the user is asked if may_ask allows it.
  if (--budget.counter != 0 || !budget.may_ask) return true;
  if (!user_wants_retry()) return false;
  budget.counter = engine().index_retries;
  return true;
}

[[noreturn]] void end_with_fatal_error() {
  // Saved now, because calls made by the hook can overwrite it before the screen shows it.
  const IoResult code = engine().result;
  error_details().ending = true;
  clear_io_error();
  if (engine().fatal_error_hook && !std::exchange(engine().hook_called, true)) {
    engine().fatal_error_hook();
  }
  if (engine().show_fatal_error) engine().show_fatal_error(code);
  platform::fail_program(error_details().description);
}

}  // namespace

bool handle_io_error(RetryBudget& budget) {
  if (!engine().latched) return false;
  if (error_details().ending) {
    clear_io_error();
    return false;
  }
  if (!error_details().lock_conflict || !use_up_try(budget)) end_with_fatal_error();
  if (budget.counter >= 0) clear_io_error();
  return true;
}

}  // namespace runtime
