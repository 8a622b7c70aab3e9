/*
 * Opens, commits and closes the tables of all the files as one set, and finds each by its file's
 * slot. Opening first resets the buffers, so that no record of an earlier set stays current.
 */
#include "contacts/records/data_set.h"

#include <string>
#include <vector>

#include "contacts/records/current.h"
#include "platform/state.h"
#include "runtime/system/paths.h"
#include "runtime/text/strings.h"

namespace contacts {
namespace {

struct DataSet {
  std::vector<Table> tables = std::vector<Table>(kAllFiles.begin(), kAllFiles.end());
};

std::vector<Table>& tables() { return platform::program_state<DataSet>().tables; }

}  // namespace

Opened open_data_set(std::string_view data_path) {
  reset_current_records();
  const std::string directory = runtime::with_backslash(runtime::remove_blanks(data_path));
  for (const FileId file : kAllFiles) {
    // A missing file is made only if it has a screen; for the others it is a failure.
    Opened opened =
        has_screen(file) ? table(file).open_or_create(directory) : table(file).open(directory);
    if (!opened) {
      close_data_set();
      return opened;
    }
  }
  table(FileId::CategoryList).finish_last_addition();  // KVFIX does not see to this file
  return {};
}

void commit_data_set() {
  // Indexes can be rebuilt from the records, so the records go first.
  for (Table& each : tables()) each.commit_records();
  for (Table& each : tables()) each.commit_indexes();
}

// Committing the whole set first keeps records ahead of indexes across files, before any table
// closes.
void close_data_set() {
  commit_data_set();
  for (Table& each : tables()) each.close();
}

Table& table(FileId file) { return tables().at(file_slot(file)); }

}  // namespace contacts
