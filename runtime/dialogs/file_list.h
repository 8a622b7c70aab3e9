#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/dialogs/file_picker.h"
#include "runtime/input/key.h"

// What the file picker shows, and where its selection stands.

namespace runtime {

struct FileEntry {
  enum class Kind { File, Blank, Directory };

  Kind kind = Kind::Blank;
  std::string name;  ///< whole, however long; ".." for the parent directory

  /// The name, with a backslash after that of a directory.
  std::string label() const;

  bool operator==(const FileEntry&) const = default;
};

/// A grid that is filled row by row: the files, a blank row, the directories.
struct FileList {
  static constexpr int kColumns = 4;
  static constexpr int kRows = 13;

  std::vector<FileEntry> entries;
  int selected = 0;  ///< never on a blank entry, unless the list is empty
  int top_row = 0;   ///< the first of the `kRows` that show, counted from 0

  /// A blank entry beyond either end.
  FileEntry at(int index) const;
};

/// `directory` is a full path with its closing backslash; `patterns` are separated by commas.
FileList read_file_list(const std::string& directory, std::string_view patterns,
                        const FilePicker& picker);

/// Follows a cursor key, and ignores any other.
void move_selection(FileList& list, Key key);

/// Moves on to the first entry that begins with the capitals typed, or sorts after them, and back
/// over entries that begin with them.
void search_file_list(FileList& list, std::string_view typed);

}  // namespace runtime
