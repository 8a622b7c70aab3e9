#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/data/indexes.h"
#include "contacts/data/record.h"
#include "platform/result.h"
#include "runtime/database/descriptors.h"

namespace contacts {

/// How an attempt to store a record ended: true when it is stored.
struct Saved {
  RecordNumber number = 0;

  /// The unique index that holds the record's key for another record. Nothing has then changed.
  std::optional<IndexId> refused_by;

  explicit operator bool() const { return number != 0; }
};

/// How an attempt to open files ended: true when all of them are open.
struct Opened {
  platform::Status status;
  std::string path;  ///< of the file that failed

  explicit operator bool() const { return static_cast<bool>(status); }
};

/// A data file with its indexes, which it keeps in step: each change leaves exactly the keys of the
/// live records. A change may move the position of any of the indexes.
class Table {
 public:
  explicit Table(FileId file);

  /// `directory` is empty or ends in a backslash. On failure nothing stays open.
  Opened open(std::string_view directory);

  /// The same, but a data file that does not exist is made, with empty indexes. One that exists is
  /// never made anew, whatever keeps it from being opened.
  Opened open_or_create(std::string_view directory);

  /// Commits and closes. Without this call, changes since the last commit may be lost.
  void close();

  /// These cost next to nothing when nothing has changed, and keep the indexes' positions.
  void commit_records();
  void commit_indexes();

  /// Nothing for record 0, a deleted record, a memo block, or a number beyond the file.
  std::optional<Record> read(RecordNumber number);

  Saved add(const Record& record);

  /// Gives the file's last record its keys, should a program have stopped before it stored them.
  /// Only for a file whose indexes are unique, and so refuse a key that they have.
  void finish_last_addition();

  /// Replaces a live record and those of its keys that differ. Anything else is left alone.
  Saved rewrite(RecordNumber number, const Record& record);

  /// Deletes a live record with its keys and memos. Anything else is left alone.
  void remove(RecordNumber number);

  /// Deletes the memo chains that the record points to.
  void delete_memos(const Record& record);

  /// Takes an entry out of an index, unless its key stands there for another record.
  void delete_key(IndexId id, RecordNumber number, std::string_view key);

  /// The records whose keys begin with `prefix`, in key order. It moves the index's position.
  std::vector<RecordNumber> find_all(IndexId id, std::string_view prefix);

  runtime::DataFile& data_file() { return data_; }
  runtime::IndexFile& index_file(IndexId id);

 private:
  Opened open_data_file(std::string_view directory);
  Opened open_indexes(std::string_view directory);
  Opened create(std::string_view directory);
  void add_keys(RecordNumber number, const Record& record);

  /// The record for which a unique index holds the key. Nothing in any other index.
  std::optional<RecordNumber> holder_of(IndexId id, std::string_view key);

  FileId file_;
  runtime::DataFile data_;
  std::vector<runtime::IndexFile> indexes_;
};

/// The index's choice, in the engine's terms.
inline runtime::Duplicates duplicates_of(const IndexDefinition& index) {
  return index.unique ? runtime::Duplicates::Refused : runtime::Duplicates::Allowed;
}

}  // namespace contacts
