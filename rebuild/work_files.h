#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/data/indexes.h"
#include "contacts/data/record.h"
#include "platform/file.h"
#include "runtime/database/descriptors.h"

namespace rebuild {

using contacts::RecordNumber;

/// One data file, locked and never written, and the drafts that are to replace it and its indexes.
/// However the run ends, the drafts that are still there go with this object. docs/rebuilding.md
/// says why the order of the replacement is safe.
class WorkFiles {
 public:
  /// `directory` ends in a backslash.
  WorkFiles(contacts::FileId id, std::string_view directory);
  ~WorkFiles();
  WorkFiles(const WorkFiles&) = delete;
  WorkFiles& operator=(const WorkFiles&) = delete;

  contacts::FileId id() const { return id_; }

  /// Locks the data file, and removes the drafts that a killed run has left of it.
  platform::Status open();

  /// Whether the file's size bears out a stored record length that is not ours. It is then no
  /// damaged file but a different one, which reading by our length would cut to pieces.
  bool has_other_layout() const;

  /// Makes them as empty files, to learn before any work is done whether that is allowed. They stay
  /// open for their passes.
  platform::Status create_index_drafts();

  /// Starts the draft of the data file. Failing ends the program.
  void create_copy();
  bool has_copy() const { return copy_.is_open(); }

  runtime::DataFile& old_file() { return old_; }
  runtime::DataFile& copy() { return copy_; }
  std::int64_t old_size() const { return old_size_; }

  /// Starts an index's draft. Close it once it is built, which frees its buffer.
  runtime::IndexFile& start_index(const contacts::IndexDefinition& index);

  /// A draft that has been started, opened again if it was closed.
  runtime::IndexFile& index_draft(const contacts::IndexDefinition& index);

  /// Commits the drafts and renames them over the old files. The data file stays locked, whether
  /// it is the old or the new one. Failing ends the program.
  void replace_old_files();

 private:
  std::string data_path() const;
  std::string copy_path() const;
  std::string index_path(const contacts::IndexDefinition& index) const;
  std::string draft_path(const contacts::IndexDefinition& index) const;

  void replace_data_file();
  void remove_drafts() const;

  contacts::FileId id_;
  std::string directory_;
  runtime::DataFile old_;
  std::int64_t old_size_ = 0;
  runtime::DataFile copy_;
  std::vector<runtime::IndexFile> indexes_;
  std::vector<platform::File> made_drafts_;  ///< of each index, until its pass starts
  bool are_drafts_gone_ = false;
};

/// The number of the last whole record.
inline RecordNumber last_record(const runtime::DataFile& file) { return file.record_count - 1; }

}  // namespace rebuild
