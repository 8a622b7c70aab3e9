#include "runtime/database/gathered_keys.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <span>
#include <vector>

#include "runtime/database/data_file.h"
#include "runtime/database/index_file.h"
#include "runtime/database/index_page.h"
#include "runtime/database/index_update.h"
#include "runtime/database/io_error.h"
#include "runtime/database/page_cache.h"
#include "runtime/system/memory.h"

namespace runtime {
namespace {

/// Keys gathered before they are added: each round reads and writes the leaves that they go to.
constexpr std::size_t kMostGathered = 65536;
/// Leaves that lie close together in the file are read and written in one transfer of so much.
constexpr std::size_t kLongestTransfer = std::size_t{256} << 10;

/// What a sound tree cannot hold: the index is then to be built again.
void require(bool sound) {
  if (!sound) throw FailedApart{FailedApart::Cause::UnsoundIndex};
}

/// A split of a leaf, to be passed on to the inner pages.
struct Split {
  std::size_t key;  ///< the gathered key that made it
  IndexItem middle;
  RecordNumber left = kNoPage;  ///< the leaf that split, when it was there before the round
  const IndexPage* made_left = nullptr;  ///< or else the one made in this round
  IndexPage* right = nullptr;            ///< made in this round
};

/// One leaf as it was, and the pages that its splits have made of it, in the order of their keys.
struct Family {
  std::vector<IndexPage*> pages;
  std::vector<IndexItem> separators;  ///< between each page and the next
};

struct Round {
  IndexFile& index;
  const std::vector<IndexItem>& keys;  ///< in the order they came
  std::deque<IndexPage> made;          ///< leaves that splits made, not yet numbered
  std::vector<Split> splits;
};

int levels_of(IndexFile& index) {
  int levels = 0;
  for (RecordNumber page = index.status.root_page; page != kNoPage;
       page = get_page(index, page).child(0)) {
    require(++levels <= IndexPath::kMaxDepth);
  }
  return levels;
}

/// Walks the inner pages down to the leaf that the key belongs in, and gives its number.
RecordNumber descend_to_leaf(IndexFile& index, int levels, std::string_view key,
                             RecordNumber record, IndexPath& path) {
  RecordNumber number = index.status.root_page;
  for (int level = 1; level < levels; ++level) {
    const IndexPage& page = get_page(index, number);
    const PagePlace place = page.search(key, record);
    require(!place.found);
    path.steps[path.depth++] = {.page = number, .item = place.item};
    number = page.child(place.item);
  }
  return number;
}

/// Adds a key to the page of its family whose range holds it, as the tree would.
void add_to_family(Round& round, Family& family, std::size_t key) {
  const IndexItem& item = round.keys[key];
  const std::string_view text = key_of(round.index, item);
  const auto above = std::partition_point(
      family.separators.begin(), family.separators.end(), [&](const IndexItem& separator) {
        return compare_to_item(round.index, text, item.record, separator) > 0;
      });
  const auto at = static_cast<std::size_t>(above - family.separators.begin());
  IndexPage& page = *family.pages[at];
  const PagePlace place = page.search(text, item.record);
  require(!place.found);
  if (page.count() < kFullPage) return page.insert(place.item + 1, item);

  IndexPage& right = round.made.emplace_back();
  right.owner = &round.index;
  const IndexItem middle = split_into(page, right, place.item, item);
  const bool was_there = at == 0;
  round.splits.push_back({.key = key,
                          .middle = middle,
                          .left = was_there ? page.number : kNoPage,
                          .made_left = was_there ? nullptr : &page,
                          .right = &right});
  family.pages.insert(family.pages.begin() + static_cast<std::ptrdiff_t>(at) + 1, &right);
  family.separators.insert(above, middle);
}

/// Gives each leaf its keys, reading and writing the leaves in the order of the file.
void add_to_leaves(Round& round, const std::vector<RecordNumber>& leaf_of) {
  IndexFile& index = round.index;
  std::vector<std::uint32_t> order(leaf_of.size());
  std::iota(order.begin(), order.end(), 0U);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return leaf_of[a] < leaf_of[b]; });

  const std::size_t length = index.record_length;
  const auto pages_in_transfer =
      static_cast<RecordNumber>(std::max<std::size_t>(1, kLongestTransfer / length));
  std::vector<char> pages;
  IndexPage leaf;
  leaf.owner = &index;
  Family family;
  for (std::size_t first = 0; first < order.size();) {
    const RecordNumber start = leaf_of[order[first]];
    std::size_t end = first;
    while (end < order.size() && leaf_of[order[end]] - start < pages_in_transfer) ++end;
    pages.resize(static_cast<std::size_t>(leaf_of[order[end - 1]] - start + 1) * length);
    read_pages_apart(index, start, pages);

    for (std::size_t each = first; each < end;) {
      leaf.number = leaf_of[order[each]];
      char* const image = pages.data() + static_cast<std::size_t>(leaf.number - start) * length;
      std::copy_n(image, length, leaf.image().data());
      require(leaf.count() >= 1 && leaf.count() <= kFullPage && leaf.child(0) == kNoPage);
      family.pages.assign(1, &leaf);
      family.separators.clear();
      for (; each < end && leaf_of[order[each]] == leaf.number; ++each) {
        add_to_family(round, family, order[each]);
      }
      std::copy_n(leaf.image().data(), length, image);
    }
    write_pages_apart(index, start, pages);
    first = end;
  }
}

/// Numbers the leaves that splits made and passes the middle items up, in the order of the keys
/// that made them. Returns the number of levels that the tree then has.
int add_splits_above(Round& round, int levels) {
  IndexFile& index = round.index;
  std::sort(round.splits.begin(), round.splits.end(),
            [](const Split& a, const Split& b) { return a.key < b.key; });
  for (Split& split : round.splits) {
    split.right->number = new_record_number(index);
    split.middle.right_page = split.right->number;
    IndexPath path;
    const RecordNumber left =
        descend_to_leaf(index, levels, key_of(index, split.middle), split.middle.record, path);
    require(left == (split.made_left != nullptr ? split.made_left->number : split.left));
    const RecordNumber root = index.status.root_page;
    insert_item(index, path, split.middle);
    if (index.status.root_page != root) ++levels;
  }
  return levels;
}

void write_made_leaves(Round& round) {
  std::vector<IndexPage*> leaves;
  for (IndexPage& leaf : round.made) leaves.push_back(&leaf);
  write_pages_apart(round.index, leaves);
}

}  // namespace

bool is_kept_apart(const IndexFile& index) { return index.cache && index.cache->is_apart; }

void report_failure_apart(const IndexFile& index, const FailedApart& failure) {
  switch (failure.cause) {
    case FailedApart::Cause::Transfer:
      report_io_error(index, kStatusRecord, IoResult::WriteError,
                      "a page could not be read or written");
    case FailedApart::Cause::UnsoundIndex: report_damage(index, kStatusRecord);
    case FailedApart::Cause::WantOfMemory: end_for_want_of_memory();
    case FailedApart::Cause::EngineError: break;
  }
  // Only a pool's thread meets the engine's error apart, and the engine's calls are not made there.
  throw failure;
}

void add_gathered_keys(IndexFile& index) {
  PendingKeys& pending = index.cache->pending;
  if (pending.items.empty()) return;
  if (pending.levels == 0) pending.levels = levels_of(index);
  // What the cache holds reaches the file, which the leaves are then read from; the inner pages
  // come back as they are needed.
  give_up_pages_apart(index);

  std::vector<RecordNumber> leaf_of(pending.items.size());
  for (std::size_t key = 0; key < pending.items.size(); ++key) {
    const IndexItem& item = pending.items[key];
    IndexPath path;
    leaf_of[key] = descend_to_leaf(index, pending.levels, key_of(index, item), item.record, path);
  }
  Round round{.index = index, .keys = pending.items};
  add_to_leaves(round, leaf_of);
  pending.levels = add_splits_above(round, pending.levels);
  write_made_leaves(round);
  pending.items.clear();
}

bool add_or_gather_key(IndexFile& index, RecordNumber record, std::string_view key) {
  PageCache& cache = *index.cache;
  PendingKeys& pending = cache.pending;
  // In an index with duplicates, no entry can be there already that has a later record.
  const bool is_new = index.duplicates == Duplicates::Allowed && record > pending.last_record;
  pending.last_record = std::max(pending.last_record, record);
  if (is_new && cache.slots.size() >= cache.most_slots && index.status.root_page != kNoPage) {
    pending.is_gathering = true;
  }
  if (!pending.is_gathering || !is_new) {
    add_gathered_keys(index);
    pending.levels = 0;  // the root may split
    return add_key(index, record, key);
  }
  index.path = {};
  pending.items.push_back(make_item(index, record, cut_key(index, key)));
  if (pending.items.size() >= kMostGathered || record >= index.records_to_come) {
    add_gathered_keys(index);
  }
  return true;
}

}  // namespace runtime
