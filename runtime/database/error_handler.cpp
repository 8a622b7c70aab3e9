#include "runtime/database/error_handler.h"

#include <string>
#include <utility>

#include "platform/clock.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "runtime/database/io_error.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/national.h"

namespace runtime {
namespace {

void write_row(int row, std::string_view text) {
  platform::move_cursor(1, row);
  platform::clear_to_end_of_line();
  platform::write_console(text);
}

char read_answer() { return upper_case_char(key_character(engine().profile.read_answer())); }

bool user_wants_retry() {
  write_row(1, engine().profile.locked_question);
  char answer = 0;
  while (answer != 'R' && answer != 'A') answer = read_answer();
  write_row(1, "");
  return answer == 'R';
}

/// False when the user gives up.
bool use_up_try(RetryBudget& budget) {
  if (budget.delay_milliseconds > 0) platform::sleep_ms(budget.delay_milliseconds);
  if (--budget.counter != 0 || !budget.may_ask) return true;
  if (!user_wants_retry()) return false;
  budget.counter = engine().index_retries;
  return true;
}

[[noreturn]] void end_with_fatal_error() {
  const std::string heading = std::string(engine().profile.fatal_heading) + result_code_text();
  const std::string_view text = io_result_text(engine().result);
  error_details().ending = true;
  clear_io_error();
  if (engine().fatal_error_hook && !std::exchange(engine().hook_called, true)) {
    engine().fatal_error_hook();
  }

  write_row(1, heading);
  write_row(2, text);
  write_row(3, "Press Any Key to Continue");
  await_last_key(engine().profile.read_answer);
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
