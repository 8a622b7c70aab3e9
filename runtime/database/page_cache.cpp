#include "runtime/database/page_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/database/data_file.h"
#include "runtime/database/file_handle.h"
#include "runtime/database/io_error.h"

namespace runtime {
namespace {

static_assert(page_size(kMaxKeyLength) <= kLongestRecord);

/// As many as the application library's whole cache: these are made at once, so that a program
/// that needs no more never allocates.
constexpr std::size_t kFirstSlots = 4;
/// Pages written back one after another go to the file in transfers of up to so many bytes.
constexpr std::size_t kLongestWrite = std::size_t{256} << 10;

PageCache& cache_of(const IndexFile& index) { return *index.cache; }

void unlink(PageCache& cache, std::int32_t slot) {
  const PageCache::Link link = cache.links[slot];
  (link.older >= 0 ? cache.links[link.older].newer : cache.least_recent) = link.newer;
  (link.newer >= 0 ? cache.links[link.newer].older : cache.most_recent) = link.older;
}

/// Puts the slot at the most recently used end of the use list.
IndexPage& append(PageCache& cache, IndexPage& page) {
  page.moved_at = cache.uses;
  cache.links[page.slot] = {.older = cache.most_recent};
  (cache.most_recent >= 0 ? cache.links[cache.most_recent].newer : cache.least_recent) = page.slot;
  cache.most_recent = page.slot;
  return page;
}

/// Makes a slot that has just been used the most recently used one, as far as that matters. A page
/// that was last moved to the end within the S − 4 uses before this one, in a cache of S slots,
/// cannot reach the front before four more pages have been used after it: so it is left where it
/// is, and the three most recently used pages are still never taken. A large cache thus seldom
/// moves a page, and so seldom reaches into the memory of others.
IndexPage& touch_slot(PageCache& cache, IndexPage& page) {
  const std::uint64_t leeway = cache.slots.size() - std::min<std::size_t>(cache.slots.size(), 4);
  if (page.slot == cache.most_recent || cache.uses - page.moved_at <= leeway) return page;
  unlink(cache, page.slot);
  return append(cache, page);
}

IndexPage& add_slot(PageCache& cache) {
  const std::size_t count = cache.slots.size() + 1;
  cache.cached.reserve(count);
  // Grown by half again, not by one: each growth copies the list.
  if (cache.writing.capacity() < count) cache.writing.reserve(count + count / 2);
  cache.links.emplace_back();
  IndexPage& page = cache.slots.emplace_back();
  page.slot = static_cast<std::int32_t>(count - 1);
  return append(cache, page);
}

std::int64_t offset_of(const IndexFile& index, RecordNumber number) {
  return static_cast<std::int64_t>(number) * static_cast<std::int64_t>(index.record_length);
}

void write_apart(IndexPage& page) {
  write_pages_apart(*page.owner, page.number, page.image().first(page.owner->record_length));
}

/// False if the page is not all there.
/// False where the page lies beyond the end of the file.
bool read_apart(IndexFile& index, RecordNumber number, IndexPage& page) {
  const std::span<char> bytes = page.image().first(index.record_length);
  const platform::Result<std::size_t> read = index.file.read_at(offset_of(index, number), bytes);
  if (!read) throw FailedApart{FailedApart::Cause::Transfer};
  return *read == bytes.size();
}

void write_back(IndexPage& page) {
  if (!page.changed) return;
  write_record(*page.owner, page.number, page.image());
  page.changed = false;
}

/// Writes a page that leaves its slot, as the cache's thread may.
void write_back_leaving(const PageCache& cache, IndexPage& page) {
  if (!page.changed || !cache.is_apart) return write_back(page);
  write_apart(page);
  page.changed = false;
}

std::size_t most_slots_of(const PageCache& cache) {
  return cache.is_apart ? cache.most_slots : engine().profile.page_slots;
}

void drop(PageCache& cache, IndexPage& page) {
  if (page.owner != nullptr) cache.cached.erase(page);
  page.owner = nullptr;
  page.changed = false;
}

/// A slot for another page: a new one while the profile allows it, else the least recently used.
IndexPage& take_slot(PageCache& cache) {
  IndexPage& oldest = cache.slots[cache.least_recent];
  if (oldest.owner != nullptr && cache.slots.size() < most_slots_of(cache)) {
    return add_slot(cache);
  }
  write_back_leaving(cache, oldest);
  drop(cache, oldest);
  unlink(cache, oldest.slot);
  return append(cache, oldest);
}

void place_in(PageCache& cache, IndexPage& page, IndexFile& index, RecordNumber number) {
  page.owner = &index;
  page.number = number;
  if (!engine().shared_mode) cache.cached.insert(page);
}

/// Hands pages of the index to `write` in the order of the file, those that follow each other in
/// one transfer.
template <class Write>
void write_in_runs(const IndexFile& index, std::vector<IndexPage*>& pages, const Write& write) {
  std::sort(pages.begin(), pages.end(),
            [](const IndexPage* a, const IndexPage* b) { return a->number < b->number; });
  const std::size_t length = index.record_length;
  const std::size_t most_in_run = std::max<std::size_t>(1, kLongestWrite / length);
  std::vector<char> run;
  for (std::size_t first = 0; first < pages.size();) {
    std::size_t end = first + 1;
    while (end < pages.size() && end - first < most_in_run &&
           pages[end]->number == pages[end - 1]->number + 1) {
      ++end;
    }
    run.resize((end - first) * length);
    for (std::size_t each = first; each < end; ++each) {
      std::copy_n(pages[each]->image().data(), length, run.data() + (each - first) * length);
    }
    write(pages[first]->number, run);
    first = end;
  }
}

/// Writes the index's changed pages as `write_in_runs` does, and marks them unchanged.
template <class Write>
void write_changed_pages(IndexFile& index, const Write& write) {
  std::vector<IndexPage*>& changed = cache_of(index).writing;
  changed.clear();
  for (IndexPage& page : cache_of(index).slots) {
    if (page.owner == &index && page.changed) changed.push_back(&page);
  }
  write_in_runs(index, changed, write);
  for (IndexPage* page : changed) page->changed = false;
}

}  // namespace

std::size_t PageTable::home_of(const IndexFile* owner, RecordNumber number) const {
  const auto mixed = (reinterpret_cast<std::uintptr_t>(owner) >> 4) * 0x9E3779B97F4A7C15ULL +
                     static_cast<std::uint32_t>(number) * 0xC2B2AE3D27D4EB4FULL;
  return static_cast<std::size_t>(mixed >> 32) & (places_.size() - 1);
}

/// Where the page is, or else the free place where it would go.
std::size_t PageTable::place_of(const IndexFile* owner, RecordNumber number) const {
  std::size_t place = home_of(owner, number);
  while (places_[place].owner != nullptr &&
         (places_[place].owner != owner || places_[place].number != number)) {
    place = (place + 1) & (places_.size() - 1);
  }
  return place;
}

std::int32_t PageTable::find(const IndexFile* owner, RecordNumber number) const {
  if (places_.empty()) return -1;
  const Place& place = places_[place_of(owner, number)];
  return place.owner != nullptr ? place.slot : -1;
}

void PageTable::insert(IndexPage& page) {
  places_[place_of(page.owner, page.number)] = {page.owner, page.number, page.slot};
}

void PageTable::erase(const IndexPage& page) {
  std::size_t empty = place_of(page.owner, page.number);
  if (places_[empty].owner == nullptr || places_[empty].slot != page.slot) return;
  // Pulls back the pages after it that would no longer be found past the gap.
  places_[empty] = {};
  const std::size_t mask = places_.size() - 1;
  for (std::size_t place = (empty + 1) & mask; places_[place].owner != nullptr;
       place = (place + 1) & mask) {
    const std::size_t home = home_of(places_[place].owner, places_[place].number);
    if (((place - home) & mask) < ((place - empty) & mask)) continue;
    places_[empty] = std::exchange(places_[place], {});
    empty = place;
  }
}

void PageTable::reserve(std::size_t pages) {
  if (2 * pages <= places_.size()) return;
  const std::vector<Place> old = std::exchange(
      places_, std::vector<Place>(std::bit_ceil(std::max<std::size_t>(8, 2 * pages))));
  for (const Place& place : old) {
    if (place.owner != nullptr) places_[place_of(place.owner, place.number)] = place;
  }
}

std::shared_ptr<PageCache> allocate_page_cache() {
  auto& cache = platform::program_state<std::shared_ptr<PageCache>>();
  if (!cache) {
    cache = std::make_shared<PageCache>();
    const std::size_t first =
        std::min(kFirstSlots, std::max<std::size_t>(1, engine().profile.page_slots));
    while (cache->slots.size() < first) add_slot(*cache);
  }
  return cache;
}

std::shared_ptr<PageCache> allocate_own_page_cache(std::size_t most_slots) {
  auto cache = std::make_shared<PageCache>();
  cache->is_apart = true;
  cache->most_slots = std::max(most_slots, kFirstSlots);
  add_slot(*cache);
  return cache;
}

IndexPage& get_page(IndexFile& index, RecordNumber number) {
  PageCache& cache = cache_of(index);
  ++cache.uses;
  if (!engine().shared_mode) {
    const std::int32_t cached = cache.cached.find(&index, number);
    if (cached >= 0) return touch_slot(cache, cache.slots[cached]);
  }

  IndexPage& page = take_slot(cache);
  const bool is_read =
      number > kNoPage && (cache.is_apart ? read_apart(index, number, page)
                                          : try_read_record(index, number, page.image()));
  const int fewest = number == index.status.root_page ? 0 : 1;
  if (!is_read || page.count() < fewest || page.count() > kFullPage) {
    if (cache.is_apart) throw FailedApart{FailedApart::Cause::UnsoundIndex};
    report_damage(index, number);
  }
  place_in(cache, page, index, number);
  return page;
}

IndexPage& new_page(IndexFile& index) {
  PageCache& cache = cache_of(index);
  ++cache.uses;
  IndexPage& page = take_slot(cache);
  place_in(cache, page, index, new_record_number(index));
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
  drop(cache_of(index), page);
  write_header(index);
}

void write_back_index_pages(IndexFile& index) {
  write_changed_pages(index, [&](RecordNumber first, std::span<const char> images) {
    dos_write(index, first, images);
  });
}

void write_pages_apart(IndexFile& index, RecordNumber first, std::span<const char> images) {
  if (!index.file.write_at(offset_of(index, first), {images.data(), images.size()})) {
    throw FailedApart{FailedApart::Cause::Transfer};
  }
}

void read_pages_apart(IndexFile& index, RecordNumber first, std::span<char> images) {
  const platform::Result<std::size_t> read = index.file.read_at(offset_of(index, first), images);
  if (!read) throw FailedApart{FailedApart::Cause::Transfer};
  if (*read != images.size()) throw FailedApart{FailedApart::Cause::UnsoundIndex};
}

void write_pages_apart(IndexFile& index, std::vector<IndexPage*>& pages) {
  write_in_runs(index, pages, [&](RecordNumber first, std::span<const char> images) {
    write_pages_apart(index, first, images);
  });
}

void give_up_pages_apart(IndexFile& index) {
  write_changed_pages(index, [&](RecordNumber first, std::span<const char> images) {
    write_pages_apart(index, first, images);
  });
  drop_index_pages(index);
}

void drop_index_pages(IndexFile& index) {
  if (!index.cache) return;
  PageCache& cache = cache_of(index);
  for (IndexPage& page : cache.slots) {
    if (page.owner == &index) drop(cache, page);
  }
}

}  // namespace runtime
