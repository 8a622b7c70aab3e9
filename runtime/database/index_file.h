#pragma once

#include <cstddef>
#include <string_view>

#include "platform/result.h"
#include "runtime/database/descriptors.h"

// The engine's inner layer for indexes. The contracts are those of the calls in database.h, and
// errors leave it as io_error.h says.

namespace runtime {

void create_index_file(IndexFile& index, std::string_view name, std::size_t key_length,
                       Duplicates duplicates);
/// As `create_index_file`, in a file that the caller has just made, empty, under that name.
void create_index_file(IndexFile& index, std::string_view name, platform::File made,
                       std::size_t key_length, Duplicates duplicates);
platform::Status open_index_file(IndexFile& index, std::string_view name, std::size_t key_length,
                                 Duplicates duplicates);
void flush_index_file(IndexFile& index);
void write_out_index_file(IndexFile& index);
void close_index_file(IndexFile& index);
void erase_index_file(IndexFile& index);

/// As much of the key as the index stores.
std::string_view cut_key(const IndexFile& index, std::string_view key);

}  // namespace runtime
