/*
 * Takes an index file from creation or opening to closing or erasure, keeping its descriptor,
 * cached pages and header in step. Creating and opening both reset the descriptor, obtain the file
 * and check the key length before they touch the header. Flushing, writing out and closing first
 * write changed pages back, and do nothing on an index that is not open.
 */
#include "runtime/database/index_file.h"

#include <cstdint>
#include <utility>

#include "runtime/database/data_file.h"
#include "runtime/database/file_handle.h"
#include "runtime/database/io_error.h"
#include "runtime/database/page_cache.h"

namespace runtime {
namespace {

// With records of 1024 bytes, 1024 of them reach this size and 1023 do not.
constexpr std::int64_t kLargeIndexBytes = std::int64_t{1} << 20;

void reset_descriptor(IndexFile& index, std::size_t key_length, Duplicates duplicates) {
  // Must come first, while index.cache is still the cache that holds the old pages; it is replaced
  // below.
  drop_index_pages(index);
  index.duplicates = duplicates;
  index.key_length = key_length;
  index.key_form = engine().key_form;
  index.path = {};
  index.cache = allocate_page_cache();
}

void check_key_length(const IndexFile& index) {
  if (index.key_length > kMaxKeyLength) report_io_error(index, kStatusRecord, IoResult::KeyTooLong);
}

}  // namespace

IndexFile::~IndexFile() { drop_index_pages(*this); }

void create_index_file(IndexFile& index, std::string_view name, std::size_t key_length,
                       Duplicates duplicates) {
  reset_descriptor(index, key_length, duplicates);
  const platform::Status created =
      dos_create(index, name, page_size(key_length), Existing::Replace);
  if (!created) report_io_error(index, kStatusRecord, created);
  check_key_length(index);
  init_header(index);
}

void create_index_file(IndexFile& index, std::string_view name, platform::File made,
                       std::size_t key_length, Duplicates duplicates) {
  reset_descriptor(index, key_length, duplicates);
  dos_take(index, name, page_size(key_length), std::move(made));
  check_key_length(index);
  init_header(index);
}

platform::Status open_index_file(IndexFile& index, std::string_view name, std::size_t key_length,
                                 Duplicates duplicates) {
  reset_descriptor(index, key_length, duplicates);
  const platform::Status opened = dos_open(index, name, page_size(key_length));
  if (!opened) return opened;
  check_key_length(index);
  load_header(index, IoResult::PageSizeDiffers);
  return opened;
}

void flush_index_file(IndexFile& index) {
  if (!index.is_open()) return;
  write_back_index_pages(index);
  flush_data_file(index);
}

void write_out_index_file(IndexFile& index) {
  if (!index.is_open()) return;
  write_back_index_pages(index);
  drop_index_pages(index);
  index.cache = allocate_page_cache();  // lets go of a cache of its own
  refresh_header(index);
  // Written after the pages and before the buffer is released, so that the release covers the
  // header as well.
  write_header(index);
  release_buffer_of(index);
  // A large index is on its way to the disk while the next is built. A small one waits for the
  // commit, which stores it with the others at once.
  if (index.record_count * static_cast<std::int64_t>(index.record_length) >= kLargeIndexBytes) {
    start_storing(index);
  }
}

void close_index_file(IndexFile& index) {
  if (!index.is_open()) return;
  write_back_index_pages(index);
  drop_index_pages(index);
  close_data_file(index);
}

void erase_index_file(IndexFile& index) {
  // The pages are dropped without being written back, as their file is about to go.
  drop_index_pages(index);
  erase_data_file(index);
}

std::string_view cut_key(const IndexFile& index, std::string_view key) {
  // With a key length of 5, the bytes A, B, zero, C, D, E become the first five. A counted key
  // keeps those, while a zero-terminated one ends before the zero, as AB. Without a zero, find
  // gives npos and the whole cut key stays. The result is a view into the caller's bytes.
  key = key.substr(0, index.key_length);
  return index.key_form == KeyForm::Counted ? key : key.substr(0, key.find('\0'));
}

}  // namespace runtime
