#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/result.h"
#include "runtime/database/database.h"

// The engine's calls on the platform's files. Failures are reported as io_error.h says.

namespace runtime {

/// These start the descriptor afresh. A failure is returned, not reported; that of an open is also
/// left in the result code.
platform::Status dos_create(DataFile& file, std::string_view name, std::size_t record_length,
                            Existing existing);
platform::Status dos_open(DataFile& file, std::string_view name, std::size_t record_length);
/// As `dos_create`, with a file that the caller has just made under that name.
void dos_take(DataFile& file, std::string_view name, std::size_t record_length,
              platform::File made);

/// The number of the next handle: 21 upward, clear of the first twenty, and never used twice.
int move_handle_up();

/// Reads from `skipped` bytes into a record, and returns how many bytes there were.
std::size_t dos_read(DataFile& file, RecordNumber number, std::size_t skipped,
                     std::span<char> bytes);
void dos_write(DataFile& file, RecordNumber number, std::span<const char> record);
std::int64_t dos_file_size(DataFile& file);

/// Hands what is buffered to the host, without waiting for the disk as committing does.
void write_out_handle(DataFile& file);
void commit_handle(DataFile& file);
/// See `platform::File::release_buffer` and `platform::File::start_storing`.
void release_buffer_of(DataFile& file);
void start_storing(DataFile& file);
void dos_close(DataFile& file);

}  // namespace runtime
