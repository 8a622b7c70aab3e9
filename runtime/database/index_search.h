#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/database/descriptors.h"
#include "runtime/database/index_page.h"

// Finding and walking the keys of an index. The contracts are those of the calls in database.h. An
// error leaves the position as it was, so that the call can be tried again.

namespace runtime {

bool find_key_exact(IndexFile& index, RecordNumber& record, std::string& key);
bool find_entry(IndexFile& index, RecordNumber record, std::string_view key);
bool search_key(IndexFile& index, RecordNumber& record, std::string& key);
bool next_key(IndexFile& index, RecordNumber& record, std::string& key);
bool previous_key(IndexFile& index, RecordNumber& record, std::string& key);
bool next_entries(IndexFile& index, std::vector<IndexEntry>& entries);

/// Extends the path by a page, at item 0. A cycle and a path that is too long are damage.
IndexPage& enter_page(IndexFile& index, IndexPath& path, RecordNumber number);

/// Extends the path to the greatest entry below a page.
void descend_rightmost(IndexFile& index, IndexPath& path, RecordNumber top);

/// Extends an empty path from the root to the entry. When there is none it gives false, and the
/// path ends in a leaf, at the item right of which the entry belongs.
bool descend_to_entry(IndexFile& index, IndexPath& path, std::string_view key, RecordNumber record);

}  // namespace runtime
