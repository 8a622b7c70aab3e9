#include "rebuild/duplicates.h"

#include "contacts/data/keys.h"
#include "rebuild/copy.h"
#include "rebuild/duplicate_dialog.h"
#include "runtime/database/database.h"

namespace rebuild {
namespace {

using contacts::IndexDefinition;

/// Leaves the index being built alone: it deletes by the key only, whichever record holds it. A
/// file has one such index, so the earlier ones tell the two records apart.
void remove_record(WorkFiles& files, const IndexDefinition& current, RecordNumber number) {
  const contacts::Record record = read_record_of_copy(files, number);
  for (const IndexDefinition& built : indexes_of(files.id()).first(current.number - 1)) {
    runtime::delete_key_retry(files.index_draft(built), number, build_key(record, built.id));
  }
  delete_from_copy(files, number, record);
}

}  // namespace

int resolve_duplicate(WorkFiles& files, const IndexDefinition& index, RecordNumber newer,
                      std::string key) {
  runtime::IndexFile& draft = files.index_draft(index);
  RecordNumber older = 0;
  if (!runtime::find_key_exact_retry(draft, older, key)) return 0;

  const Keep choice = run_duplicate_dialog({.key = key,
                                            .newer = read_record_of_copy(files, newer),
                                            .older = read_record_of_copy(files, older)});
  if (choice == Keep::Both) return 0;
  if (choice != Keep::Older) {
    runtime::delete_key_retry(draft, older, key);
    remove_record(files, index, older);
  }
  if (choice != Keep::Newer) {
    remove_record(files, index, newer);
  } else if (!runtime::add_key_retry(draft, newer, key)) {
    report_lasting_duplicate(index.number, key);
  }
  return choice == Keep::Neither ? 2 : 1;
}

}  // namespace rebuild
