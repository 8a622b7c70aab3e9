#include "utility_runtime/database.h"

#include <string>

#include "runtime/database/engine.h"

namespace utility_runtime {
namespace {

using enum runtime::IoResult;

constexpr runtime::IoResultText kRewordedResults[] = {
    {InvalidFunction, "INVALID DOS FUNCTION CODE"},
    {FileNotFound, "FILE NOT FOUND"},
    {PathNotFound, "PATH NOT FOUND"},
    {TooManyOpenFiles, "TOO MANY OPEN FILES"},
    {AccessDenied, "ACCESS DENIED"},
    {InvalidHandle, "INVALID HANDLE"},
    {NotEnoughMemory, "NOT ENOUGH MEMORY"},
    {InvalidAccessCode, "INVALID FILE ACCESS CODE"},
    {InvalidDrive, "INVALID DRIVE NUMBER"},
    {RemovingCurrentDirectory, "CANNOT REMOVE CURRENT DIRECTORY"},
    {NotSameDrive, "CANNOT RENAME ACROSS DRIVES"},
    {StatusRecordAltered, "Illegal attempt to alter the STATUS record"},
};

/// "9:5:7 3/2/1995".
std::string log_time(const platform::DateTime& time) {
  using std::to_string;
  return to_string(time.hour) + ':' + to_string(time.minute) + ':' + to_string(time.second) + ' ' +
         to_string(time.month) + '/' + to_string(time.day) + '/' + to_string(time.year);
}

constexpr runtime::EngineProfile kProfile{
    .max_record_length = 4096,
    .page_slots = 32,
    .record_order = runtime::RecordOrder::Unsigned,
    .reworded_results = kRewordedResults,
    .unknown_result = "ERROR UNRECOGNIZED ??",
    .log_time = log_time,
    .log_heading = "Database I/O Fatal Error generated at  ",
    .log_error_label = "ERROR ",
    .log_file_label = "File : ",
    .log_record_label = "Record : ",
    .locked_question = R"(Unexpected Locked Index ?? "R"etry or "A"bort Program [R/A] : )",
    .fatal_heading = "Database I/O Fatal Error generated at   : ",
};

}  // namespace

void init_isam_engine() {
  runtime::start_engine(kProfile);
  runtime::engine().key_form = runtime::KeyForm::Counted;
}

}  // namespace utility_runtime
