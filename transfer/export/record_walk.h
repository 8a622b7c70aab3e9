#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/database/descriptors.h"
#include "transfer/export/job.h"

namespace transfer {

enum class OpenedFile { Data, Index };

struct OpenFailure {
  OpenedFile file;
  platform::Status status;
};

/// Goes through a data file's records, in the order of an index or else as they are stored. It
/// holds its files for as long as it lives, and never writes to them.
///
///     for (; walk.more(); walk.advance()) {
///       if (const std::optional<RecordView> record = walk.read()) ...
class RecordWalk {
 public:
  /// Opens the files and stands on the first record.
  std::optional<OpenFailure> open(const HandOver& source, const std::optional<ExportIndex>& index);

  /// Of the data file, live or not.
  runtime::RecordNumber record_count() const { return data_.record_count; }

  /// Whether it stands on a record. `place`, `read` and `advance` require that.
  bool more() const { return current_ < entries_.size(); }

  const runtime::IndexEntry& place() const { return entries_[current_]; }

  /// Valid until the next read. Nothing for a deleted record, a memo block or a record that the
  /// file does not hold whole, even where an index names it. A record that another station has
  /// locked is read all the same; when the lock covers its texts too, they are dots.
  std::optional<RecordView> read();

  void advance();

  /// Goes back or on to a place that it has stood on; should its record have gone, to the one that
  /// followed it.
  void seek_page_start(const runtime::IndexEntry& wanted);

 private:
  void stand_on(runtime::RecordNumber number);
  bool has_record(runtime::RecordNumber number);

  runtime::DataFile data_;
  runtime::IndexFile index_;
  runtime::StringForm form_{};
  std::vector<char> buffer_;
  std::vector<runtime::IndexEntry> entries_;  ///< the stretch of the order that it is in
  std::size_t current_ = 0;
};

}  // namespace transfer
