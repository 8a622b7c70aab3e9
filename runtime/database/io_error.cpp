/*
 * Turns a failure in the database engine into a latched result code, a one-line description, a log
 * file and an exception. The reporting functions differ in how they choose the code and whether it
 * counts as a lock conflict, and they meet in latch, which throws in every case. The text and the
 * log both read the code from the engine's state, so it has to be stored there first.
 */
#include "runtime/database/io_error.h"

#include "platform/clock.h"
#include "platform/file.h"
#include "platform/side_by_side.h"
#include "runtime/system/memory.h"
#include "runtime/text/dates.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr std::size_t kLongestLoggedName = 66;
constexpr std::size_t kShortNameLength = 3;

std::string describe(const DataFile& file, RecordNumber number, std::string_view cause) {
  std::string text = "Database error " + result_code_text() + " (";
  text += io_result_text(engine().result);
  text += ") in " + file.name + ", record " + std::to_string(number);
  if (!cause.empty()) text.append(": ").append(cause);
  return text;
}

[[noreturn]] void latch(const DataFile& file, RecordNumber number, IoResult code,
                        std::string_view cause, bool lock_conflict) {
  // This comes before any assignment, since a pool thread must leave the engine's state alone.
  if (platform::on_pool_thread()) throw FailedApart{FailedApart::Cause::EngineError};
  engine().result = code;
  engine().latched = true;
  ErrorDetails& details = error_details();
  details.lock_conflict = lock_conflict;
  // Once the program is ending, the first error's description and log are kept, but the exception
  // is still thrown.
  if (!details.ending) {
    details.description = describe(file, number, cause);
    if (!lock_conflict) write_error_log(file.name, number);
  }
  throw IoError{};
}

}  // namespace

void report_io_error(const DataFile& file, RecordNumber number, IoResult code,
                     std::string_view cause) {
  // A failed platform call arrives here too, so in shared mode its read error also counts as a
  // lock conflict and is not logged.
  latch(file, number, code, cause, engine().shared_mode && code == IoResult::ReadError);
}

void report_io_error(const DataFile& file, RecordNumber number, const platform::Status& failure) {
  if (failure.code == platform::DosError::NotEnoughMemory) end_for_want_of_memory();
  report_io_error(file, number, io_result_of(failure.code), failure.reason());
}

void report_damage(const IndexFile& index, RecordNumber page) {
  // Calls latch directly to keep the lock conflict flag off even in shared mode. The page number
  // takes the place of the record number.
  latch(index, page, IoResult::ReadError, "the index is damaged and must be rebuilt", false);
}

std::string result_code_text() { return std::to_string(static_cast<int>(engine().result)); }

std::string application_log_time(const platform::DateTime& time) {
  const DayNumber day = ymd_to_serial({.year = time.year, .month = time.month, .day = time.day});
  // Names are cut to three characters and numbers padded to two digits, so 9:07:03 on the fifth
  // gives 05 09:07:03.
  return day_name(day).substr(0, kShortNameLength) + ' ' +
         month_name(day).substr(0, kShortNameLength) + ' ' + zero_padded(time.day, 2) + ' ' +
         zero_padded(time.hour, 2) + ':' + zero_padded(time.minute, 2) + ':' +
         zero_padded(time.second, 2) + ' ' + std::to_string(time.year);
}

void write_error_log(std::string_view name, RecordNumber number) {
  const EngineProfile& profile = engine().profile;
  std::string text;
  // The pieces are only views, some of them of temporary strings, so they are joined before the
  // call returns. An empty list gives a blank line.
  const auto add_line = [&text](std::initializer_list<std::string_view> pieces) {
    text += text_concat_list(pieces) + "\r\n";
  };
  add_line({profile.log_heading, profile.log_time(platform::local_time())});
  add_line({});
  add_line({profile.log_error_label, result_code_text(), " ", io_result_text(engine().result)});
  add_line({});
  if (!name.empty()) {
    add_line({profile.log_file_label, name.substr(0, kLongestLoggedName)});
    add_line({profile.log_record_label, std::to_string(number)});
  }
  if (auto log = platform::File::create(kErrorLogName)) static_cast<void>(log->write(text));
}

}  // namespace runtime
