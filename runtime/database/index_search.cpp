#include "runtime/database/index_search.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/database/data_file.h"
#include "runtime/database/index_file.h"
#include "runtime/database/io_error.h"
#include "runtime/database/page_cache.h"

namespace runtime {
namespace {

/// Sorts below every real record, so a search with it stops before the first of equal keys.
constexpr RecordNumber kBeforeAnyRecord = 0;

void refresh_root(IndexFile& index) {
  if (engine().shared_mode) read_status(index);
}

/// Another station may have taken items out of the page since the path was laid.
const IndexPage& last_page(IndexFile& index, IndexPath& path) {
  const IndexPage& page = get_page(index, path.last().page);
  path.last().item = std::min(path.last().item, page.count());
  return page;
}

/// Leaves the pages in which no entry lies before the path.
void climb_to_entry_before(IndexPath& path) {
  while (path.depth > 0 && path.last().item == 0) --path.depth;
}

/// These return the page of the entry that they reach, or none past the end.
const IndexPage* step_forward(IndexFile& index, IndexPath& path) {
  const IndexPage* page = path.depth == 0 ? nullptr : &last_page(index, path);
  RecordNumber child = page == nullptr ? index.status.root_page : page->child(path.last().item);
  for (; child != kNoPage; child = page->child(0)) page = &enter_page(index, path, child);

  while (page != nullptr && path.last().item == page->count()) {
    page = --path.depth == 0 ? nullptr : &last_page(index, path);
  }
  if (page != nullptr) ++path.last().item;
  ++path.distance;
  return page;
}

const IndexPage* step_back(IndexFile& index, IndexPath& path) {
  RecordNumber child = index.status.root_page;
  if (path.depth > 0) {
    --path.last().item;
    const IndexPage& page = last_page(index, path);
    child = page.child(path.last().item);
  }
  descend_rightmost(index, path, child);
  --path.distance;

  for (; path.depth > 0; --path.depth) {
    const IndexPage& page = last_page(index, path);
    if (path.last().item > 0) return &page;
  }
  return nullptr;
}

/// Pages that share their children make a walk all but endless without forming a cycle. It then
/// passes more keys than the file can hold.
void check_distance(IndexFile& index, IndexPath& path) {
  const auto too_far = [&] { return std::abs(path.distance) / kFullPage >= index.record_count; };
  if (too_far()) refresh_header(index);
  if (too_far()) report_damage(index, path.last().page);
}

/// Makes the path the index's position, and hands out its entry, which lies in `page`.
bool arrive(IndexFile& index, IndexPath& path, const IndexPage* page, RecordNumber& record,
            std::string& key) {
  if (page == nullptr) {
    index.path = {};
    return false;
  }
  check_distance(index, path);
  key = page->key(path.last().item);
  record = page->record(path.last().item);
  index.path = path;
  return true;
}

/// Lays the path to the entry with this key, or else to the greatest one below it.
bool position_at(IndexFile& index, IndexPath& path, RecordNumber& record, std::string& key) {
  refresh_root(index);
  key.resize(cut_key(index, key).size());
  if (descend_to_entry(index, path, key, kBeforeAnyRecord)) {
    const IndexPage& page = last_page(index, path);
    if (path.last().item > 0) return arrive(index, path, &page, record, key);
  }
  climb_to_entry_before(path);
  return false;
}

}  // namespace

IndexPage& enter_page(IndexFile& index, IndexPath& path, RecordNumber number) {
  const bool cycle = std::any_of(path.steps.begin(), path.steps.begin() + path.depth,
                                 [&](const IndexPath::Step& step) { return step.page == number; });
  if (cycle || path.depth == IndexPath::kMaxDepth) report_damage(index, number);
  path.steps[path.depth++] = {.page = number};
  return get_page(index, number);
}

void descend_rightmost(IndexFile& index, IndexPath& path, RecordNumber top) {
  for (RecordNumber child = top; child != kNoPage;) {
    const IndexPage& page = enter_page(index, path, child);
    path.last().item = page.count();
    child = page.child(page.count());
  }
}

bool descend_to_entry(IndexFile& index, IndexPath& path, std::string_view key,
                      RecordNumber record) {
  for (RecordNumber child = index.status.root_page; child != kNoPage;) {
    const IndexPage& page = enter_page(index, path, child);
    const PagePlace place = page.search(key, record);
    path.last().item = place.item;
    if (place.found) return true;
    child = page.child(place.item);
  }
  return false;
}

bool find_key_exact(IndexFile& index, RecordNumber& record, std::string& key) {
  IndexPath path;
  if (position_at(index, path, record, key)) return true;
  if (index.duplicates == Duplicates::Refused) {
    index.path = path;
    return false;
  }
  const IndexPage* following = step_forward(index, path);
  const bool equal = following != nullptr && following->key(path.last().item) == key;
  arrive(index, path, following, record, key);
  return equal;
}

bool find_entry(IndexFile& index, RecordNumber record, std::string_view key) {
  refresh_root(index);
  IndexPath path;
  const IndexPage* page = descend_to_entry(index, path, cut_key(index, key), record)
                              ? &last_page(index, path)
                              : nullptr;
  const bool found =
      page != nullptr && path.last().item > 0 && page->record(path.last().item) == record;
  index.path = found ? path : IndexPath{};
  return found;
}

bool search_key(IndexFile& index, RecordNumber& record, std::string& key) {
  IndexPath path;
  return position_at(index, path, record, key) ||
         arrive(index, path, step_forward(index, path), record, key);
}

bool next_key(IndexFile& index, RecordNumber& record, std::string& key) {
  refresh_root(index);
  IndexPath path = index.path;
  return arrive(index, path, step_forward(index, path), record, key);
}

bool next_entries(IndexFile& index, std::vector<IndexEntry>& entries) {
  refresh_root(index);
  entries.clear();
  IndexPath path = index.path;
  const IndexPage* page = step_forward(index, path);
  if (page != nullptr) {
    int& item = path.last().item;
    for (;; ++item, ++path.distance) {
      entries.push_back({page->record(item), std::string(page->key(item))});
      if (item == page->count() || page->child(item) != kNoPage) break;
    }
    check_distance(index, path);
  }
  index.path = page == nullptr ? IndexPath{} : path;
  return page != nullptr;
}

bool previous_key(IndexFile& index, RecordNumber& record, std::string& key) {
  refresh_root(index);
  IndexPath path = index.path;
  return arrive(index, path, step_back(index, path), record, key);
}

}  // namespace runtime
