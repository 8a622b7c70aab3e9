/*
 * Carries memos from the old data file into the copy and keeps the copy's records in step with
 * them. A record's memo field names a chain in one of the two files, so the order of calls decides
 * which file it refers to.
 */
#include "rebuild/copy.h"

#include "runtime/database/database.h"
#include "runtime/memo/chain.h"

namespace rebuild {
namespace {

using contacts::Field;
using contacts::Record;

void copy_memo_chain(WorkFiles& files, Record& record, const Field& field) {
  // The field must still name a chain of the old file; afterwards it names one of the copy, so a
  // second call on the same record would look in the wrong file.
  record.set_memo(field, runtime::copy_memo(files.old_file(), record.memo(field), files.copy()));
}

void release_memo_chains(WorkFiles& files, const Record& record) {
  for (const Field& field : fields_of(files.id())) {
    if (field.is_memo()) runtime::delete_memo(files.copy(), record.memo(field));
  }
}

}  // namespace

void copy_memo_chains(WorkFiles& files, Record& record) {
  for (const Field& field : fields_of(files.id())) {
    if (field.is_memo()) copy_memo_chain(files, record, field);
  }
}

void delete_from_copy(WorkFiles& files, RecordNumber number, const Record& record) {
  // Here the record's memo fields must already name chains of the copy.
  release_memo_chains(files, record);
  runtime::delete_record_retry(files.copy(), number);
}

void mend_chains(WorkFiles& files, const Survey& survey) {
  // A record that looks deleted already would not be put on the chain.
  const Record live(files.id());
  for (const RecordNumber number : survey.free_places) {
    runtime::write_record_retry(files.copy(), number, live.bytes());
    runtime::delete_record_retry(files.copy(), number);
  }
  for (const DamagedMemo& memo : survey.damaged_memos) {
    Record owner = read_record_of_copy(files, memo.owner);
    // The owner read from the copy still has the old file's memo reference, which is what this
    // needs.
    copy_memo_chain(files, owner, memo.field);
    runtime::write_record_retry(files.copy(), memo.owner, owner.bytes());
  }
}

Record read_record_of_copy(WorkFiles& files, RecordNumber number) {
  Record record(files.id());
  runtime::read_record_retry(files.copy(), number, record.buffer());
  return record;
}

}  // namespace rebuild
