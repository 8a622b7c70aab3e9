#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "runtime/database/descriptors.h"
#include "runtime/database/index_page.h"
#include "runtime/system/failed_apart.h"

// The index pages that are in memory, shared by all indexes and replaced least recently used
// first. A page stays where it is while two more are fetched, and no step holds more than three.
// In shared mode every page is read afresh and every change is written at once.
//
// The engine profile says how many pages it may hold. The first ones are made with the cache;
// more, if the profile allows them, as they are needed.

namespace runtime {

/// Finds a cached page by its file and number. The places are open, so that neither a lookup nor a
/// change allocates: only growing does.
class PageTable {
 public:
  /// The slot that holds the page, or -1.
  std::int32_t find(const IndexFile* owner, RecordNumber number) const;
  /// In the place of any page of that file and number.
  void insert(IndexPage& page);
  void erase(const IndexPage& page);
  /// Makes room for so many pages.
  void reserve(std::size_t pages);

 private:
  struct Place {
    const IndexFile* owner = nullptr;  ///< none while the place is free
    RecordNumber number = kNoPage;
    std::int32_t slot = 0;
  };

  std::size_t home_of(const IndexFile* owner, RecordNumber number) const;
  std::size_t place_of(const IndexFile* owner, RecordNumber number) const;

  std::vector<Place> places_;  ///< a power of two, at most half of them taken
};

/// Keys that wait to be added to an index kept apart, in the order they came.
struct PendingKeys {
  std::vector<IndexItem> items;
  RecordNumber last_record = 0;  ///< of all keys added so far
  bool is_gathering = false;     ///< since the cache has been full
  int levels = 0;                ///< of the tree, while it is known
};

struct PageCache {
  /// A slot's neighbours in the use list, kept apart from the pages so that using a page does not
  /// reach into the memory of others.
  struct Link {
    std::int32_t older = -1;
    std::int32_t newer = -1;
  };

  std::deque<IndexPage> slots;
  std::vector<Link> links;  ///< of each slot
  std::int32_t least_recent = -1;
  std::int32_t most_recent = -1;
  std::uint64_t uses = 0;  ///< pages got so far
  /// A cache of one index that a thread of its own may fill: it touches nothing but that index and
  /// its file, and throws `FailedApart` where the engine would report an error. Once it
  /// holds `most_slots` pages, it gives up the least recently used to the file.
  bool is_apart = false;
  std::size_t most_slots = 0;       ///< of a cache apart
  PendingKeys pending;              ///< of a cache apart
  PageTable cached;                 ///< the slots that hold a page, outside shared mode
  std::vector<IndexPage*> writing;  ///< room for a list of every slot
};

/// The engine's cache, which the first call allocates.
std::shared_ptr<PageCache> allocate_page_cache();

/// A cache of one index, apart from the engine's, which holds at most so many pages.
std::shared_ptr<PageCache> allocate_own_page_cache(std::size_t most_slots);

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

// For an index kept apart, on its own thread. These touch nothing but the index, its file and its
// cache, and throw `FailedApart` where the engine would report an error: where a page could not be
// read or written, or cannot be right. The index is then in no state, and is to be built again.

/// Writes the index's changed pages and forgets them all.
void give_up_pages_apart(IndexFile& index);

/// Images of the pages from `first` on, one after another.
void write_pages_apart(IndexFile& index, RecordNumber first, std::span<const char> images);
void read_pages_apart(IndexFile& index, RecordNumber first, std::span<char> images);

/// Pages that need not be in the cache, in the order of the file and those that follow each other
/// in one transfer.
void write_pages_apart(IndexFile& index, std::vector<IndexPage*>& pages);

}  // namespace runtime
