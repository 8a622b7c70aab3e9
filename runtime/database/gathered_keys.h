#pragma once

#include <string_view>

#include "runtime/database/descriptors.h"
#include "runtime/database/page_cache.h"

// An index kept apart (index_buffer.h) whose pages have outgrown its cache gathers the keys that
// come in ascending record numbers, and adds them many at a time. One by one, each key whose leaf
// is not in the cache costs a read and a write of a page. Gathered, the leaves that the keys go to
// are read and written in the order of the file, many pages to a transfer, while the inner pages
// stay in the cache.
//
// The pages come out byte for byte as adding the keys one by one would make them. A key goes to
// the leaf whose range holds it, and only a leaf's own splits change that range; so each leaf
// takes its keys in the order they came, splitting as it would, and the middle items that its
// splits send up then enter the inner pages in the order of the keys that made them. That order
// also gives each new page its number.

namespace runtime {

/// Adds a key to an index kept apart, or gathers it to be added with others later. The outcome is
/// that of `add_key`: where it cannot be known without the tree, the keys gathered so far are
/// added first. Throws `FailedApart` as a cache apart does.
bool add_or_gather_key(IndexFile& index, RecordNumber record, std::string_view key);

/// Adds the keys gathered so far, if any.
void add_gathered_keys(IndexFile& index);

/// Whether the index has a cache of its own, and may have gathered keys.
bool is_kept_apart(const IndexFile& index);

/// Reports what an index kept apart met as the engine's own error, for an operation on the
/// engine's thread: a page that could not be read or written as an I/O error, and one that cannot
/// be right as damage.
[[noreturn]] void report_failure_apart(const IndexFile& index, const FailedApart& failure);

template <class Operation>
auto reporting_failures_apart(const IndexFile& index, const Operation& operation) {
  try {
    return operation();
  } catch (const FailedApart& failure) {
    report_failure_apart(index, failure);
  }
}

}  // namespace runtime
