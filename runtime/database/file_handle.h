#pragma once

#include <cstddef>
#include <string_view>

#include "platform/result.h"
#include "runtime/database/database.h"

namespace runtime {

/// These start the descriptor afresh. A failure is returned, not reported; that of an open is also
/// left in the result code.
platform::Status create_handle(DataFile& file, std::string_view name, std::size_t record_length,
                               Existing existing);
platform::Status open_handle(DataFile& file, std::string_view name, std::size_t record_length);

/// The number of the next handle: 21 upward, clear of the first twenty, and never used twice.
int move_handle_up();

void commit_handle(DataFile& file);
void close_handle(DataFile& file);

/// A diagnostic: closes the handle, waits for a key if that fails, and shows the handle's number
/// and the DOS error.
void show_handle_status(DataFile& file);

}  // namespace runtime
