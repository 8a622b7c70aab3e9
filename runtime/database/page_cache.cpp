#include "runtime/database/page_cache.h"

#include <algorithm>

#include "runtime/database/data_file.h"
#include "runtime/database/io_error.h"

namespace runtime {
namespace {

static_assert(page_size(kMaxKeyLength) <= kLongestRecord);

using UseList = std::vector<IndexPage*>;

/// Makes the slot the most recently used one.
IndexPage& touch_slot(UseList& use_list, UseList::iterator place) {
  IndexPage* const page = *place;
  std::copy(place + 1, use_list.end(), place);
  use_list.back() = page;
  return *page;
}

void write_back(IndexPage& page) {
  if (!page.changed) return;
  write_record(*page.owner, page.number, page.image());
  page.changed = false;
}

void drop(IndexPage& page) {
  page.owner = nullptr;
  page.changed = false;
}

/// Frees the least recently used slot for another page.
IndexPage& take_slot(PageCache& cache) {
  IndexPage& page = *cache.use_list.front();
  write_back(page);
  drop(page);
  return touch_slot(cache.use_list, cache.use_list.begin());
}

}  // namespace

std::shared_ptr<PageCache> allocate_page_cache() {
  auto& cache = platform::program_state<std::shared_ptr<PageCache>>();
  if (!cache) {
    cache = std::make_shared<PageCache>();
    cache->slots.resize(engine().profile.page_slots);
    for (IndexPage& slot : cache->slots) cache->use_list.push_back(&slot);
  }
  return cache;
}

IndexPage& get_page(IndexFile& index, RecordNumber number) {
  UseList& use_list = index.cache->use_list;
  if (!engine().shared_mode) {
    const auto cached = std::find_if(use_list.begin(), use_list.end(), [&](const IndexPage* page) {
      return page->number == number && page->owner == &index;
    });
    if (cached != use_list.end()) return touch_slot(use_list, cached);
  }

  IndexPage& page = take_slot(*index.cache);
  if (number <= kNoPage || !try_read_record(index, number, page.image())) {
    report_damage(index, number);
  }
  const int fewest = number == index.status.root_page ? 0 : 1;
  if (page.count() < fewest || page.count() > kFullPage) report_damage(index, number);
  page.owner = &index;
  page.number = number;
  return page;
}

IndexPage& new_page(IndexFile& index) {
  IndexPage& page = take_slot(*index.cache);
  page.number = new_record_number(index);
  page.owner = &index;
  page.clear();
  return page;
}

void page_changed(IndexPage& page) {
  page.changed = true;
  if (!engine().shared_mode) return;
  write_back(page);
  write_header(*page.owner);
}

void free_page(IndexPage& page) {
  IndexFile& index = *page.owner;
  release_record(index, page.number);
  drop(page);
  write_header(index);
}

void write_back_index_pages(IndexFile& index) {
  for (IndexPage& page : index.cache->slots) {
    if (page.owner == &index) write_back(page);
  }
}

void drop_index_pages(IndexFile& index) {
  if (!index.cache) return;
  for (IndexPage& page : index.cache->slots) {
    if (page.owner == &index) drop(page);
  }
}

}  // namespace runtime
