#pragma once

#include <memory>
#include <vector>

#include "runtime/database/descriptors.h"
#include "runtime/database/index_page.h"

// The few index pages that are in memory, shared by all indexes and replaced least recently used
// first. A page stays where it is while two more are fetched, and no step holds more than three.
// In shared mode every page is read afresh and every change is written at once.

namespace runtime {

struct PageCache {
  std::vector<IndexPage> slots;
  std::vector<IndexPage*> use_list;  ///< least recently used first
};

/// The engine's cache, which the first call allocates at the profile's size.
std::shared_ptr<PageCache> allocate_page_cache();

/// A number that is no page of the file, and an impossible item count, are reported as damage.
IndexPage& get_page(IndexFile& index, RecordNumber number);

/// An empty page, from the free chain or at the end of the file.
IndexPage& new_page(IndexFile& index);

void page_changed(IndexPage& page);

/// Puts the page on its file's free chain.
void free_page(IndexPage& page);

/// Writes the index's changed pages, which stay in the cache.
void write_back_index_pages(IndexFile& index);

/// Forgets the index's pages, changed or not.
void drop_index_pages(IndexFile& index);

}  // namespace runtime
