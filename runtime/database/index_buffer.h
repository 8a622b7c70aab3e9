#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/database/descriptors.h"

namespace runtime {

/// Creates an index that is about to get a key for each of so many records. Keys arrive in no
/// order, so it is built many times faster when all of it fits into the page cache and its file's
/// buffer. Files that are opened afterwards get the usual buffer.
void create_index_to_fill(IndexFile& index, std::string_view name, std::size_t key_length,
                          Duplicates duplicates, RecordNumber records);

}  // namespace runtime
