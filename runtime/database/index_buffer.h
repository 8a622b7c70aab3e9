#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/database/descriptors.h"

namespace runtime {

/// Creates an index that is about to get a key for each of so many records, in their order. Outside
/// shared mode its pages are kept apart (below), and the engine's calls on it gather its keys
/// once its cache is full (gathered_keys.h); in shared mode it gets a file buffer that holds what
/// the page cache cannot. Files that are opened afterwards get the usual buffer.
void create_index_to_fill(IndexFile& index, std::string_view name, std::size_t key_length,
                          Duplicates duplicates, RecordNumber records);
/// The same in a file that the caller has just made, empty, under that name, with the usual
/// buffer. It serves where the index needs no larger one, and is otherwise made again.
void create_index_to_fill(IndexFile& index, std::string_view name, platform::File made,
                          std::size_t key_length, Duplicates duplicates, RecordNumber records);

/// The most pages that the cache of an index kept apart holds: a share of the engine's, so that a
/// few such indexes may be built at once within the memory that the engine's cache may take. The
/// rest wait in the index's file.
std::size_t most_pages_apart();

/// Gives a new, empty index a page cache of its own, of `most_pages_apart` pages. Another thread
/// may then fill it with `add_key_apart` while this one goes on using the engine. Writing it out
/// (`write_out_index_file_retry`) puts it back into the engine's cache.
void keep_pages_apart(IndexFile& index);

/// Adds a key as `add_key_retry` does, to an index whose pages are kept apart, but touches nothing
/// outside that index, its file and its cache; so it never reports an error. Where a page cannot
/// be read or written, or is damaged, it throws `PageTransferFailed` and leaves the index to be
/// built again from nothing.
bool add_key_apart(IndexFile& index, RecordNumber record, std::string_view key);

}  // namespace runtime
