#include "runtime/database/index_buffer.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/file.h"
#include "runtime/database/database.h"
#include "runtime/database/file_handle.h"
#include "runtime/database/gathered_keys.h"
#include "runtime/database/index_page.h"
#include "runtime/database/index_update.h"
#include "runtime/database/page_cache.h"

namespace runtime {

namespace {

/// Of the engine's page slots, this share goes to each index kept apart: room for the inner pages
/// of an index of well over a million keys, which its gathered keys need (gathered_keys.h).
constexpr std::size_t kSharesApart = 3;

/// The file buffer of an index about to get a key for each of so many records. It holds what the
/// page cache cannot.
std::size_t buffer_to_fill(std::size_t key_length, RecordNumber records) {
  // With the cache, within the memory that a rebuild may use.
  constexpr std::size_t kLargestBuffer = std::size_t{8} << 20;
  const std::size_t with_half_full_pages = 2 * item_size(key_length) * records;
  const std::size_t in_cache = engine().profile.page_slots * page_size(key_length);
  const std::size_t beyond_cache = with_half_full_pages - std::min(with_half_full_pages, in_cache);
  return std::clamp(std::bit_ceil(beyond_cache), platform::kUsualFileBuffer, kLargestBuffer);
}

/// Whichever thread fills it, the index is built in a cache of its own, which gathers its keys once
/// it is full. In shared mode each change must reach the file at once, as the engine's cache does
/// it.
void fill_apart(IndexFile& index, RecordNumber records) {
  if (engine().latched || engine().shared_mode) return;
  keep_pages_apart(index);
  index.records_to_come = records;
}

}  // namespace

void create_index_to_fill(IndexFile& index, std::string_view name, std::size_t key_length,
                          Duplicates duplicates, RecordNumber records) {
  platform::set_file_buffer_size(buffer_to_fill(key_length, records));
  create_index_file_retry(index, name, key_length, duplicates);
  platform::set_file_buffer_size(platform::kUsualFileBuffer);
  fill_apart(index, records);
}

void create_index_to_fill(IndexFile& index, std::string_view name, platform::File made,
                          std::size_t key_length, Duplicates duplicates, RecordNumber records) {
  if (!made.is_open() || buffer_to_fill(key_length, records) != platform::kUsualFileBuffer) {
    made = {};
    return create_index_to_fill(index, name, key_length, duplicates, records);
  }
  create_index_file_retry(index, name, std::move(made), key_length, duplicates);
  fill_apart(index, records);
}

std::size_t most_pages_apart() { return engine().profile.page_slots / kSharesApart; }

void keep_pages_apart(IndexFile& index) {
  drop_index_pages(index);
  // A page that leaves the cache goes straight to the host, whose own cache keeps it: a buffer
  // would only hold what the page cache could have held.
  release_buffer_of(index);
  index.cache = allocate_own_page_cache(most_pages_apart());
}

bool add_key_apart(IndexFile& index, RecordNumber record, std::string_view key) {
  return add_or_gather_key(index, record, key);
}

}  // namespace runtime
