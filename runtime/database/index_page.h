#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/database/descriptors.h"

namespace runtime {

/// Every page but the root holds from `kHalfPage` to `kFullPage` items.
inline constexpr int kHalfPage = 18;
inline constexpr int kFullPage = 2 * kHalfPage;
inline constexpr RecordNumber kNoPage = 0;

inline constexpr std::size_t kPageHeadSize = 5;  ///< item count and left page
inline constexpr std::size_t kItemHeadSize = 8;  ///< data record and right page

constexpr std::size_t item_size(std::size_t key_length) { return kItemHeadSize + key_length + 1; }
constexpr std::size_t page_size(std::size_t key_length) {
  return kPageHeadSize + kFullPage * item_size(key_length);
}

/// An item on its way between pages.
struct IndexItem {
  RecordNumber record = 0;
  RecordNumber right_page = kNoPage;
  std::array<char, kMaxKeyLength + 1> key_field{};  ///< in the index's key form
};

/// An item for a leaf. `key` is already cut to the index's key length.
IndexItem make_item(const IndexFile& index, RecordNumber record, std::string_view key);

/// The key that an item of the index holds.
std::string_view key_of(const IndexFile& index, const IndexItem& item);

/// Orders a key and record against an item as a search in the index's pages does: below 0 when
/// they come before it.
int compare_to_item(const IndexFile& index, std::string_view key, RecordNumber record,
                    const IndexItem& item);

/// Where a search ends within a page: at `item`, or else between it and the next.
struct PagePlace {
  int item = 0;
  bool found = false;
};

/// One page of `owner`, held as the file holds it. Items are numbered from 1.
class IndexPage {
 public:
  IndexFile* owner = nullptr;  ///< none while the cache's slot is free
  RecordNumber number = kNoPage;
  bool changed = false;
  std::int32_t slot = 0;       ///< where the cache keeps it
  std::uint64_t moved_at = 0;  ///< when the cache last moved it in its use list

  std::span<char> image() { return image_; }
  void clear() { image_.fill('\0'); }

  int count() const { return image_[0]; }
  void set_count(int count) { image_[0] = static_cast<char>(count); }

  /// The page right of an item; for item 0, the left page.
  RecordNumber child(int item) const;
  void set_child(int item, RecordNumber page);

  RecordNumber record(int item) const;

  /// Valid while the page is. A key without its end is reported as damage.
  std::string_view key(int item) const;

  PagePlace search(std::string_view key, RecordNumber record) const;

  IndexItem item(int item) const;

  /// Puts another entry in an item's place; its right page stays.
  void replace_entry(int item, const IndexItem& entry);

  /// The page must have room. The items from `item` on move up.
  void insert(int item, const IndexItem& added);
  void append(const IndexItem& added) { insert(count() + 1, added); }
  IndexItem remove(int item);

  /// Moves the items from `first` on to the end of `other`, which must have room.
  void move_items(int first, IndexPage& other);

 private:
  std::size_t offset(int item) const {
    return kPageHeadSize + static_cast<std::size_t>(item - 1) * item_size(owner->key_length);
  }
  std::size_t child_offset(int item) const;
  RecordNumber number_at(std::size_t offset) const;
  struct Comparison;
  int compare_key_item(std::string_view key, RecordNumber record, int item,
                       const Comparison& by) const;

  std::array<char, page_size(kMaxKeyLength)> image_{};
};

}  // namespace runtime
