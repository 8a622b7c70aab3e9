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

enum class SaveOutcome {
  Stored,    ///< the record is in the file with its keys, or was so already
  Refused,   ///< a unique index holds one of its keys for another record; nothing has changed
  NoRecord,  ///< there is no live record to replace; nothing has changed
};

/// How an attempt to store a record ended.
struct Saved {
  SaveOutcome outcome = SaveOutcome::NoRecord;
  RecordNumber number = 0;            ///< the stored record's; 0 unless stored
  std::optional<IndexId> refused_by;  ///< the index that refused it, when refused
};

/// How an attempt to open files ended: true when all of them are open.
struct Opened {
  platform::Status status;
  std::string path;  ///< of the file that failed

  explicit operator bool() const { return static_cast<bool>(status); }
};

/// A data file with its indexes, which it keeps in step: each change leaves exactly the keys of the
/// live records. A change may move the position of any of the indexes.
///
/// Every call goes through the engine's retrying calls, and so ends the program on a database error
/// (runtime/database/database.h). Only a file that cannot be opened or made is reported, by `open`
/// and `open_or_create`; a key that an index refuses is an outcome, not an error.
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
  /// A key that a unique index holds for another record stays that record's.
  void finish_last_addition();

  /// Replaces a live record and those of its keys that differ. Anything else is left alone.
  Saved rewrite(RecordNumber number, const Record& record);

  /// Deletes a live record with its keys and memos. Anything else is left alone.
  void remove(RecordNumber number);

  /// Deletes the memo chains that the record points to.
  void delete_memos(const Record& record);

  /// Takes an entry out of an index, unless it stands there for another record with that key.
  void delete_key(IndexId id, RecordNumber number, std::string_view key);

  /// The records whose keys begin with `prefix`, in key order. It moves the index's position.
  std::vector<RecordNumber> find_all(IndexId id, std::string_view prefix);

  /// Whether an index entry leads to a live record that has the entry's key. A stop between the
  /// writes of a deletion leaves keys whose record is free, and may have been given out again
  /// since: such an entry counts as none until KVFIX rebuilds the index.
  bool carries(IndexId id, RecordNumber number, std::string_view key);

  runtime::DataFile& data_file() { return data_; }
  runtime::IndexFile& index_file(IndexId id);

 private:
  Opened open_data_file(std::string_view directory);
  Opened open_indexes(std::string_view directory);
  Opened create(std::string_view directory);
  void add_keys(RecordNumber number, const Record& record);

  /// The record that a unique index gives for the key, whether or not it carries it. Nothing in
  /// any other index.
  std::optional<RecordNumber> entry_for(IndexId id, std::string_view key);

  /// The record that carries the key in a unique index. An entry that `carries` rejects is taken
  /// out, so that it refuses no add or edit. Nothing in any other index.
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
