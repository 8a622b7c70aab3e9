#include "runtime/database/index_buffer.h"

#include <algorithm>
#include <bit>

#include "platform/file.h"
#include "runtime/database/database.h"
#include "runtime/database/index_page.h"
#include "runtime/database/index_update.h"
#include "runtime/database/page_cache.h"

namespace runtime {

void create_index_to_fill(IndexFile& index, std::string_view name, std::size_t key_length,
                          Duplicates duplicates, RecordNumber records) {
  constexpr std::size_t kLargestBuffer = std::size_t{32} << 20;
  const std::size_t with_half_full_pages = 2 * item_size(key_length) * records;
  // The buffer holds what the page cache cannot.
  const std::size_t in_cache = engine().profile.page_slots * page_size(key_length);
  const std::size_t beyond_cache = with_half_full_pages - std::min(with_half_full_pages, in_cache);
  platform::set_file_buffer_size(
      std::clamp(std::bit_ceil(beyond_cache), platform::kUsualFileBuffer, kLargestBuffer));
  create_index_file_retry(index, name, key_length, duplicates);
  platform::set_file_buffer_size(platform::kUsualFileBuffer);
}

void keep_pages_apart(IndexFile& index) {
  drop_index_pages(index);
  index.cache = allocate_own_page_cache();
}

bool add_key_apart(IndexFile& index, RecordNumber record, std::string_view key) {
  return add_key(index, record, key);
}

}  // namespace runtime
