/*
 * Carries the engine's calls to the platform's file object and turns its failures into engine
 * errors. Creating, taking or opening a file resets the descriptor, then attaches the platform
 * file under a fresh handle number. A failed write sets a flag in the error details that is shared
 * by all files. While it is set, writes, commits and buffer calls are skipped, and closing
 * abandons the file.
 */
#include "runtime/database/file_handle.h"

#include <string>
#include <utility>

#include "platform/file.h"
#include "runtime/database/io_error.h"
#include "runtime/system/memory.h"

namespace runtime {
namespace {

using platform::File;

struct Handles {
  int next = 21;
};

/// Lets go of whatever the descriptor held, so that the same file can be opened again.
void start_descriptor(DataFile& file, std::string name, std::size_t record_length) {
  // The name is already a copy by now, so a caller may pass a view of the descriptor's own name.
  file = {.record_length = record_length, .name = std::move(name)};
}

platform::Status attach(DataFile& file, platform::Result<File> opened) {
  if (!opened && opened.status().code == platform::DosError::NotEnoughMemory) {
    end_for_want_of_memory();
  }
  if (!opened) return opened.status();
  file.file = std::move(*opened);
  file.handle = move_handle_up();
  return {};
}

/// An error of a call on the whole file is reported against its status record.
void report_failure(DataFile& file, const platform::Status& status) {
  if (!status) report_io_error(file, kStatusRecord, status);
}

bool writes_stopped() { return error_details().write_failed; }

void report_write_failure(DataFile& file, RecordNumber number, const platform::Status& status) {
  if (status) return;
  // Set before the report, so that any call the report leads to already finds writes stopped.
  error_details().write_failed = true;
  report_io_error(file, number, status);
}

/// Calls that hand a file's changes to the host.
void write_out_with(DataFile& file, platform::Status (platform::File::*call)()) {
  if (!writes_stopped()) report_write_failure(file, kStatusRecord, (file.file.*call)());
}

// Record 3 of length 100 starts at byte 300. The cast makes the product 64 bits wide.
std::int64_t record_offset(const DataFile& file, RecordNumber number) {
  return number * static_cast<std::int64_t>(file.record_length);
}

}  // namespace

platform::Status dos_create(DataFile& file, std::string_view name, std::size_t record_length,
                            Existing existing) {
  start_descriptor(file, std::string(name), record_length);
  return attach(file,
                existing == Existing::Keep ? File::create_new(file.name) : File::create(file.name));
}

void dos_take(DataFile& file, std::string_view name, std::size_t record_length,
              platform::File made) {
  start_descriptor(file, std::string(name), record_length);
  // The result is made from a file, not from an error, so attach has no failure to return here; it
  // only stores the file and numbers the handle.
  static_cast<void>(attach(file, std::move(made)));
}

platform::Status dos_open(DataFile& file, std::string_view name, std::size_t record_length) {
  using platform::Sharing;
  start_descriptor(file, std::string(name), record_length);
  const Sharing sharing = engine().shared_mode ? Sharing::DenyNone : Sharing::Compatibility;
  const platform::Status opened =
      attach(file, File::open(file.name, platform::Access::ReadWrite, sharing));
  engine().result = io_result_of(opened.code);
  return opened;
}

int move_handle_up() { return platform::program_state<Handles>().next++; }

std::size_t dos_read(DataFile& file, RecordNumber number, std::size_t skipped,
                     std::span<char> bytes) {
  if (number < 0) return 0;
  engine().result = IoResult::None;
  const auto count = file.file.read_at(record_offset(file, number) + skipped, bytes);
  // A count smaller than the span is passed on without an error, so the caller has to check it.
  if (count) return *count;
  // Making room in the file's buffer can bring an earlier write's failure to light.
  const bool writing = count.status().code == platform::DosError::WriteFault;
  // Though met while reading, this counts as a failed write: later writes stop, and dos_close
  // abandons the file.
  if (writing) error_details().write_failed = true;
  if (count.status().code == platform::DosError::NotEnoughMemory) end_for_want_of_memory();
  report_io_error(file, number, writing ? IoResult::WriteError : IoResult::ReadError,
                  count.status().reason());
}

void dos_write(DataFile& file, RecordNumber number, std::span<const char> record) {
  if (number < 0) report_io_error(file, number, IoResult::WriteError, "there is no such record");
  // Cleared ahead of the check below, so a write that is skipped after an earlier failure also
  // leaves IoResult::None.
  engine().result = IoResult::None;
  if (writes_stopped()) return;
  const platform::Status written =
      file.file.write_at(record_offset(file, number), {record.data(), record.size()});
  if (!written) {
    error_details().write_failed = true;
    report_io_error(file, number, IoResult::WriteError, written.reason());
  }
}

std::int64_t dos_file_size(DataFile& file) {
  const platform::Result<std::int64_t> size = file.file.size();
  if (!size) report_failure(file, size.status());
  return *size;
}

void write_out_handle(DataFile& file) { write_out_with(file, &platform::File::write_out); }

void commit_handle(DataFile& file) { write_out_with(file, &platform::File::commit); }

void release_buffer_of(DataFile& file) { write_out_with(file, &platform::File::release_buffer); }

void start_storing(DataFile& file) { write_out_with(file, &platform::File::start_storing); }

void dos_close(DataFile& file) {
  // A close that fails counts as a failed write too. Once writes have stopped, the file is
  // abandoned instead and nothing more is reported.
  if (!writes_stopped()) return report_write_failure(file, kStatusRecord, file.file.close());
  file.file.abandon();
}

}  // namespace runtime
