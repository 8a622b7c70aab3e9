#include "runtime/database/index_update.h"

#include "runtime/database/data_file.h"
#include "runtime/database/index_file.h"
#include "runtime/database/index_search.h"
#include "runtime/database/io_error.h"
#include "runtime/database/page_cache.h"

namespace runtime {
namespace {

/// Fetches a page of the path again. Only another station can have shortened it meanwhile.
IndexPage& revisit(IndexFile& index, const IndexPath::Step& step) {
  IndexPage& page = get_page(index, step.page);
  if (step.item > page.count()) report_damage(index, step.page);
  return page;
}

/// Shares a full page's items, and one more that belongs right of item `after`, between it and a
/// new page. Returns the middle item, which leads to the new page.
IndexItem split_page(IndexFile& index, IndexPage& left, int after, const IndexItem& added) {
  IndexPage& right = new_page(index);
  IndexItem middle = split_into(left, right, after, added);
  middle.right_page = right.number;
  page_changed(right);
  page_changed(left);
  return middle;
}

void grow_root(IndexFile& index, const IndexItem& only) {
  IndexPage& root = new_page(index);
  root.set_child(0, index.status.root_page);
  root.append(only);
  index.status.root_page = root.number;
  page_changed(root);
}

}  // namespace

IndexItem split_into(IndexPage& left, IndexPage& right, int after, const IndexItem& added) {
  IndexItem middle = added;
  left.move_items(kHalfPage + 1, right);
  if (after < kHalfPage) {
    middle = left.remove(kHalfPage);
    left.insert(after + 1, added);
  } else if (after > kHalfPage) {
    middle = right.remove(1);
    right.insert(after - kHalfPage, added);
  }
  right.set_child(0, middle.right_page);
  return middle;
}

void insert_item(IndexFile& index, IndexPath& path, IndexItem item) {
  for (; path.depth > 0; --path.depth) {
    IndexPage& page = revisit(index, path.last());
    if (page.count() < kFullPage) {
      page.insert(path.last().item + 1, item);
      page_changed(page);
      return;
    }
    item = split_page(index, page, path.last().item, item);
  }
  grow_root(index, item);
}

namespace {

/// Two pages side by side, and the item of their parent that stands between them.
struct Neighbours {
  IndexPage& parent;
  int separator;
  IndexPage& left;
  IndexPage& right;

  /// The separator as it would stand in one of the two pages.
  IndexItem lowered_separator() const {
    IndexItem item = parent.item(separator);
    item.right_page = right.child(0);
    return item;
  }

  void raise(const IndexItem& item) const {
    parent.replace_entry(separator, item);
    right.set_child(0, item.right_page);
  }
};

void merge(const Neighbours& pages) {
  pages.left.append(pages.lowered_separator());
  pages.right.move_items(1, pages.left);
  pages.parent.remove(pages.separator);
  free_page(pages.right);
}

/// Passes items from the fuller page through the parent until the two differ by one at most.
void even_out(const Neighbours& pages) {
  while (pages.right.count() > pages.left.count() + 1) {
    pages.left.append(pages.lowered_separator());
    pages.raise(pages.right.remove(1));
  }
  while (pages.left.count() > pages.right.count() + 1) {
    pages.right.insert(1, pages.lowered_separator());
    pages.raise(pages.left.remove(pages.left.count()));
  }
  page_changed(pages.right);
}

/// Fills up the child that the step leads to from its right neighbour, or from its left one if it
/// is the last. Returns how many items the parent has left.
int balance_underflow(IndexFile& index, const IndexPath::Step& step) {
  IndexPage& parent = revisit(index, step);
  if (parent.count() == 0) return 0;
  const int separator = step.item < parent.count() ? step.item + 1 : step.item;
  const RecordNumber left = parent.child(separator - 1);
  const RecordNumber right = parent.child(separator);
  if (left == right || left == step.page || right == step.page) report_damage(index, step.page);

  const Neighbours pages{parent, separator, get_page(index, left), get_page(index, right)};
  if (pages.left.count() + pages.right.count() < kFullPage) {
    merge(pages);
  } else {
    even_out(pages);
  }
  page_changed(pages.left);
  page_changed(parent);
  return parent.count();
}

/// Removes the entry at the end of the path. In an inner page its predecessor takes its place, and
/// the path is extended to the leaf that gave it up. Returns how many items that leaf has left.
int remove_entry(IndexFile& index, IndexPath& path, RecordNumber& record) {
  const IndexPath::Step entry = path.last();
  const IndexPage& holder = revisit(index, entry);
  record = holder.record(entry.item);
  const RecordNumber below = holder.child(entry.item - 1);
  if (below != kNoPage) {
    --path.last().item;
    descend_rightmost(index, path, below);
  }

  IndexPage& leaf = revisit(index, path.last());
  if (path.last().item == 0) report_damage(index, leaf.number);
  if (below != kNoPage) {
    IndexPage& inner = revisit(index, entry);
    inner.replace_entry(entry.item, leaf.item(path.last().item));
    page_changed(inner);
  }
  leaf.remove(path.last().item);
  page_changed(leaf);
  return leaf.count();
}

void drop_empty_root(IndexFile& index) {
  IndexPage& root = get_page(index, index.status.root_page);
  index.status.root_page = root.child(0);
  free_page(root);
}

}  // namespace

bool add_key(IndexFile& index, RecordNumber record, std::string_view key) {
  refresh_header(index);
  index.path = {};
  key = cut_key(index, key);
  IndexPath path;
  if (descend_to_entry(index, path, key, record)) return false;
  insert_item(index, path, make_item(index, record, key));
  return true;
}

bool delete_key(IndexFile& index, RecordNumber& record, std::string_view key) {
  refresh_header(index);
  index.path = {};
  IndexPath path;
  if (!descend_to_entry(index, path, cut_key(index, key), record)) return false;

  int items_left = remove_entry(index, path, record);
  while (items_left < kHalfPage && path.depth > 1) {
    --path.depth;
    items_left = balance_underflow(index, path.last());
  }
  if (items_left == 0) drop_empty_root(index);
  return true;
}

}  // namespace runtime
