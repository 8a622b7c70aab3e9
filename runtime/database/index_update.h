#pragma once

#include <string_view>

#include "runtime/database/descriptors.h"
#include "runtime/database/index_page.h"

// Adding and deleting the keys of an index. The contracts are those of the calls in database.h.

namespace runtime {

bool add_key(IndexFile& index, RecordNumber record, std::string_view key);
bool delete_key(IndexFile& index, RecordNumber& record, std::string_view key);

/// Inserts an item right of the item at the end of the path, splitting full pages on the way up,
/// and gives the tree a new root when the old one splits or there was none.
void insert_item(IndexFile& index, IndexPath& path, IndexItem item);

/// Shares the items of a full page, and one more that belongs right of item `after`, between it
/// and an empty page `right`. Returns the middle item, whose right page is then to lead to `right`.
IndexItem split_into(IndexPage& left, IndexPage& right, int after, const IndexItem& added);

}  // namespace runtime
