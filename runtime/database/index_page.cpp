/*
 * Reads, searches and edits an index page directly in its byte image, so no decoded copy has to be
 * kept in step. An item's place is computed from its number and the owner's key length, which is
 * why owner must be set before items are touched. Search yields either the entry or the item whose
 * right page leads further down. The editing methods shift packed items and adjust the count, but
 * leave marking the page as changed to their caller.
 */
#include "runtime/database/index_page.h"

#include <algorithm>
#include <cstring>

#include "runtime/database/io_error.h"
#include "runtime/text/bytes.h"

namespace runtime {
namespace {

constexpr std::size_t kLeftPageOffset = 1;
constexpr std::size_t kRightPageOffset = 4;

int compare_records(RecordNumber one, RecordNumber other, RecordOrder order) {
  if (one == other) return 0;
  // The two orders differ only for negative numbers: -1 comes before 1 when signed, but after it
  // when read as 4294967295.
  const bool below = order == RecordOrder::Signed
                         ? one < other
                         : static_cast<std::uint32_t>(one) < static_cast<std::uint32_t>(other);
  return below ? -1 : 1;
}

/// `key` holds no zero, and `field` is longer than it. Keys differ early as a rule, so a loop is
/// quicker here than a call to compare memory.
int compare_terminated(std::string_view key, const char* field) {
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto one = static_cast<unsigned char>(key[i]);
    const auto other = static_cast<unsigned char>(field[i]);
    if (one != other) return one < other ? -1 : 1;
  }
  // The key is used up, so a zero here means equal, and anything else means that the field is
  // longer: AB sorts before ABC. ABC against AB has already ended in the loop, where C meets the
  // zero.
  return field[key.size()] == '\0' ? 0 : -1;
}

}  // namespace

IndexItem make_item(const IndexFile& index, RecordNumber record, std::string_view key) {
  IndexItem item{.record = record};
  char* text = item.key_field.data();
  // The count takes the first byte and moves the text up by one. In the other form the zero-filled
  // field supplies the terminator.
  if (index.key_form == KeyForm::Counted) *text++ = static_cast<char>(key.size());
  key.copy(text, kMaxKeyLength);
  return item;
}

std::string_view key_of(const IndexFile& index, const IndexItem& item) {
  const char* const field = item.key_field.data();
  if (index.key_form == KeyForm::Counted) {
    return {field + 1, std::min<std::size_t>(static_cast<unsigned char>(field[0]), kMaxKeyLength)};
  }
  return {field, std::string_view(field, kMaxKeyLength + 1).find('\0')};
}

int compare_to_item(const IndexFile& index, std::string_view key, RecordNumber record,
                    const IndexItem& item) {
  const int order = key.compare(key_of(index, item));
  // Where duplicates are not allowed the key alone identifies an entry, and the record is ignored.
  if (order != 0 || index.duplicates != Duplicates::Allowed) return order;
  return compare_records(record, item.record, engine().profile.record_order);
}

RecordNumber IndexPage::number_at(std::size_t offset) const {
  return ByteReader(std::string_view(image_.data(), image_.size()), offset).i32();
}

std::size_t IndexPage::child_offset(int item) const {
  return item == 0 ? kLeftPageOffset : offset(item) + kRightPageOffset;
}

RecordNumber IndexPage::child(int item) const { return number_at(child_offset(item)); }

void IndexPage::set_child(int item, RecordNumber page) {
  store_i32(image_, child_offset(item), page);
}

RecordNumber IndexPage::record(int item) const { return number_at(offset(item)); }

std::string_view IndexPage::key(int item) const {
  const std::string_view field(&image_[offset(item) + kItemHeadSize], owner->key_length + 1);
  const bool counted = owner->key_form == KeyForm::Counted;
  // When no zero is found, find gives npos, which exceeds any key length and so ends in the damage
  // report below.
  const std::size_t length = counted ? field.front() : field.find('\0');
  if (length > owner->key_length) report_damage(*owner, number);
  return {field.data() + (counted ? 1 : 0), length};
}

/// What a search in the pages of one index compares by, looked up once for all of its steps.
struct IndexPage::Comparison {
  std::size_t key_length;
  bool is_zero_terminated;
  bool orders_records;
  RecordOrder record_order;

  explicit Comparison(const IndexFile& index)
      : key_length(index.key_length),
        is_zero_terminated(index.key_form == KeyForm::ZeroTerminated),
        orders_records(index.duplicates == Duplicates::Allowed),
        record_order(engine().profile.record_order) {}
};

int IndexPage::compare_key_item(std::string_view key, RecordNumber record, int item,
                                const Comparison& by) const {
  // In a field that ends with a zero, the key's own end need not be looked for: it sorts below
  // every character of a longer key.
  const std::size_t at =
      kPageHeadSize + static_cast<std::size_t>(item - 1) * item_size(by.key_length);
  const char* const field = &image_[at + kItemHeadSize];
  // A zero in the field's last byte guarantees that the quick comparison meets an end inside the
  // field. Without it the key goes through key(), which checks its length first.
  const bool is_terminated = by.is_zero_terminated && field[by.key_length] == '\0';
  const int order = is_terminated ? compare_terminated(key, field) : key.compare(this->key(item));
  if (order != 0 || !by.orders_records) return order;
  return compare_records(record, this->record(item), by.record_order);
}

PagePlace IndexPage::search(std::string_view key, RecordNumber record) const {
  const Comparison by(*owner);
  int low = 1;
  int high = count();
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = compare_key_item(key, record, middle, by);
    if (order == 0) return {.item = middle, .found = true};
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  // Here high is the last item below the key, or 0 if there is none, as on an empty page. With
  // three items and a key between the second and third, low and high go from 1, 3 to 3, 3 to 3, 2,
  // and the result is item 2.
  return {.item = high};
}

IndexItem IndexPage::item(int item) const {
  IndexItem copy{.record = record(item), .right_page = child(item)};
  std::copy_n(&image_[offset(item) + kItemHeadSize], owner->key_length + 1, copy.key_field.data());
  return copy;
}

void IndexPage::replace_entry(int item, const IndexItem& entry) {
  store_i32(image_, offset(item), entry.record);
  std::copy_n(entry.key_field.data(), owner->key_length + 1, &image_[offset(item) + kItemHeadSize]);
}

void IndexPage::insert(int item, const IndexItem& added) {
  char* const bytes = image_.data();
  // Source and target overlap, hence memmove. The length depends on the old count, so the count is
  // raised afterwards; for append the length is zero.
  std::memmove(bytes + offset(item + 1), bytes + offset(item), offset(count() + 1) - offset(item));
  set_count(count() + 1);
  replace_entry(item, added);
  set_child(item, added.right_page);
}

IndexItem IndexPage::remove(int item) {
  // Taken before the shift overwrites it. Its right page goes with it, so the caller must find
  // that subtree a new parent.
  const IndexItem removed = this->item(item);
  char* const bytes = image_.data();
  std::copy(bytes + offset(item + 1), bytes + offset(count() + 1), bytes + offset(item));
  set_count(count() - 1);
  return removed;
}

void IndexPage::move_items(int first, IndexPage& other) {
  // The target follows from the other page's old count, so both counts change after the copy.
  // Splitting a full page with first at 19 moves 36 - 19 + 1 = 18 items and leaves 18. The other
  // page's left page is not set here.
  std::copy(image_.data() + offset(first), image_.data() + offset(count() + 1),
            other.image_.data() + other.offset(other.count() + 1));
  other.set_count(other.count() + count() - first + 1);
  set_count(first - 1);
}

}  // namespace runtime
