#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/result.h"
#include "runtime/database/database.h"
#include "runtime/database/descriptors.h"

// The engine's inner layer for files of records. Errors leave it as io_error.h says.

namespace runtime {

/// No library's records, and no index's pages, are longer.
inline constexpr std::size_t kLongestRecord = 4096;

platform::Status create_data_file(DataFile& file, std::string_view name, std::size_t record_length,
                                  Existing existing);
platform::Status open_data_file(DataFile& file, std::string_view name, std::size_t record_length);
void flush_data_file(DataFile& file);
void close_data_file(DataFile& file);
void erase_data_file(DataFile& file);

/// False, and no error, when the file ends before the record does.
bool try_read_record(DataFile& file, RecordNumber number, std::span<char> record);
void read_record(DataFile& file, RecordNumber number, std::span<char> record);
void read_record_around_lock(DataFile& file, RecordNumber number, std::span<char> record);
void write_record(DataFile& file, RecordNumber number, std::span<const char> record);
RecordNumber add_record(DataFile& file, std::span<const char> record);
void delete_record(DataFile& file, RecordNumber number);

RecordNumber file_slot_count(DataFile& file);
RecordNumber used_record_count(DataFile& file);

// Steps that index files share.

/// Stores the STATUS record of a file just created. Left without one, the file would stop every
/// later start, so it is written at once, and the file is removed if that fails.
void init_header(DataFile& file);

/// Reads the STATUS record.
void read_status(DataFile& file);

/// Reads the STATUS record and counts the records.
void read_header(DataFile& file);

/// The same for a file just opened. Outside fix mode, a stored record length other than the
/// descriptor's is reported as `mismatch`.
void load_header(DataFile& file, IoResult mismatch);

/// Writes the STATUS record if it has changed.
void write_header(DataFile& file);

/// In shared mode, learns what other stations have added and deleted.
void refresh_header(DataFile& file);

/// Takes the most recently deleted record, or the next one at the end of the file.
RecordNumber new_record_number(DataFile& file);

/// Blanks the record and puts it on the free chain, whatever it held.
void release_record(DataFile& file, RecordNumber number);

/// Reads the record into the engine's own buffer and returns its status.
std::int32_t read_record_status(DataFile& file, RecordNumber number);

}  // namespace runtime
