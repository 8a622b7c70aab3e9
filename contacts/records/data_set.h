#pragma once

#include <string_view>

#include "contacts/data/table.h"

// A database error ends the program in each of these, as the engine's calls do
// (runtime/database/database.h); only a file that cannot be opened is reported.

namespace contacts {

/// Opens every data and index file in the directory, or none of them. A missing file that has a
/// screen is created; the category list and single index files never are. Every current record
/// starts empty.
Opened open_data_set(std::string_view data_path);

/// Makes all that has been saved survive the program, data files before indexes. It costs next to
/// nothing when nothing has changed, or while the data set is closed, and moves no index position.
void commit_data_set();

/// Commits and closes whatever is open. It is safe as the engine's fatal-error hook.
void close_data_set();

/// The open file, for work that leaves the current records alone.
Table& table(FileId file);

inline runtime::IndexFile& index_file(IndexId index) {
  return table(definition(index).file).index_file(index);
}

}  // namespace contacts
