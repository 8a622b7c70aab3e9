/*
 * Stores, rewrites and deletes the records in the buffers through each file's table. A new record
 * has no origin until it is appended, and is then rewritten or deleted by that origin. Changes to
 * a contact spread to its linked records, while adding or deleting a list row changes a count in
 * the contact's buffer, which is then rewritten too. Rewriting and deleting first read the stored
 * record, because its old keys and link are still needed once the file has changed.
 */
#include "contacts/records/changes.h"

#include <optional>
#include <string>
#include <vector>

#include "contacts/data/keys.h"
#include "contacts/records/browse.h"
#include "contacts/records/data_set.h"
#include "platform/screen.h"
#include "runtime/database/database.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/fields/editor.h"
#include "runtime/input/sound.h"
#include "runtime/text/numbers.h"

namespace contacts {
namespace {

// A copy of a record, with the number by which to write it back or delete it.
struct StoredRecord {
  RecordNumber number;
  Record record;
};

/// The file's records that carry the link. An index entry that leads anywhere else is passed over.
std::vector<StoredRecord> linked_records(FileId file, const std::string& link) {
  // The records are gathered in full before a caller changes them, since changes can move the
  // index that the search walks.
  std::vector<StoredRecord> records;
  for (const RecordNumber number : table(file).find_all(browse_index(file), link)) {
    std::optional<Record> record = table(file).read(number);
    if (record && link_value(*record) == link) records.push_back({number, std::move(*record)});
  }
  return records;
}

void change_records(FileId file, const std::string& link,
                    const std::function<void(Record&)>& change) {
  for (StoredRecord& stored : linked_records(file, link)) {
    change(stored.record);
    const Saved saved = table(file).rewrite(stored.number, stored.record);
    // The buffer takes the new version too, or its next rewrite would undo the change.
    if (saved.outcome == SaveOutcome::Stored && stored.number == buffer_origin(file)) {
      current_record(file) = stored.record;
    }
  }
  // The search and the rewrites may have moved the browse index, so it goes back to the buffer's
  // record under its present key.
  reposition_current(file);
}

void cascade_link_change(FileId file, const std::string& old_link) {
  // The records are found by the old link, but the new number comes from the contact's buffer,
  // which already holds it.
  change_records(file, old_link, [file](Record& record) {
    record.set(screen_fields(file).record_no, field_text(kContact.record_no));
  });
}

/// Counts a list's row in the current contact (+1), or takes it out of the count (-1).
void adjust_counter(const Record& row, int sign) {
  if (!is_list(row.file()) || link_value(row) != link_value(current_record(FileId::Contacts))) {
    return;
  }
  const ListFields& fields = list_fields(row.file());
  // With a count of 5 and a row whose counter is 2, adding the row gives 7 and deleting it gives
  // 3.
  set_field_number(fields.contact_count,
                   field_number(fields.contact_count) + sign * row.number(fields.counter));
  // This writes the whole contact buffer, including edits not yet saved. For a contact that is not
  // stored, only the buffer's count changes.
  rewrite_record(FileId::Contacts);
}

void begin_new_contact() {
  for (const FileId file : kLinkedFiles) {
    read_current(file, false);
    if (is_list(file)) {
      // A copied contact would otherwise show counts and marks for rows that belong to the
      // original.
      set_field(list_fields(file).contact_count, "");
      set_field(list_fields(file).contact_mark, "");
    }
  }
  // The number is not reserved: until the contact is stored, asking again gives the same one.
  set_field_number(kContact.record_no, next_record_number());
}

void delete_linked_records(const Record& contact) {
  for (const FileId file : kLinkedFiles) {
    for (const StoredRecord& stored : linked_records(file, link_value(contact))) {
      table(file).remove(stored.number);
      platform::keep_screen_fresh();  // beneath "Deletion in progress...", the contact as it was
    }
  }
  // Rows that outlived their contact would pass to the next one that gets its number.
  commit_data_set();
}

}  // namespace

void begin_new_record(FileId file, AddMode mode) {
  if (mode == AddMode::Add) current_record(file).clear_fields();
  // A copy still points to the original's memo chains, and deleting either record would take the
  // text from both.
  current_record(file).clear_memo_refs();
  buffer_origin(file) = 0;
  if (file == FileId::Contacts) begin_new_contact();
  copy_link(file);
}

Saved append_record(FileId file) {
  const Saved saved = table(file).add(current_record(file));
  // The origin is still 0 here, so a corrected buffer can simply be appended again.
  if (saved.outcome != SaveOutcome::Stored) return saved;
  buffer_origin(file) = saved.number;
  current_number(file) = saved.number;
  record_present(file) = true;
  // Needs the origin set above; adding the keys may have moved the browse index.
  reposition_current(file);
  adjust_counter(current_record(file), +1);
  // The commit follows the counter, so that the row and the contact's new count are both covered
  // by it.
  commit_data_set();
  return saved;
}

void delete_memos(FileId file) {
  // With an origin, the memos may belong to a record in the file and must stay.
  if (buffer_origin(file) != 0) return;
  table(file).delete_memos(current_record(file));
  // Without this, a second call would delete the same chains again.
  current_record(file).clear_memo_refs();
}

Saved rewrite_record(FileId file) {
  const Record& record = current_record(file);
  // Read before the write, which replaces the old keys and link.
  const std::optional<Record> stored = table(file).read(buffer_origin(file));
  if (!record_present(file) || !stored) return {.outcome = SaveOutcome::NoRecord};

  const Saved saved = table(file).rewrite(buffer_origin(file), record);
  const bool written = saved.outcome == SaveOutcome::Stored;
  const IndexId index = browse_index(file);
  // A refused rewrite leaves the old key in the file, so the index goes back to that one; after a
  // successful one only the new key can be found.
  if (const std::string old_key = build_key(*stored, index); old_key != build_key(record, index)) {
    position_on(file, buffer_origin(file), written ? build_key(record, index) : old_key);
  }
  // Only a stored contact passes its number on. If it changes from 12 to 15, the linked records
  // are found under 12 and set to 15.
  if (written && file == FileId::Contacts && link_value(*stored) != link_value(record)) {
    for (const FileId linked : kLinkedFiles) cascade_link_change(linked, link_value(*stored));
  }
  return saved;
}

void delete_cascading(FileId file) {
  // The deletion works from the record in the file, as the buffer may hold unsaved edits to the
  // link or the counter.
  const std::optional<Record> stored = table(file).read(buffer_origin(file));
  if (!stored) return;
  if (file == FileId::Contacts) delete_linked_records(*stored);
  table(file).remove(buffer_origin(file));
  adjust_counter(*stored, -1);
  read_current(file, false);
}

void change_linked_records(FileId file, const std::function<void(Record&)>& change) {
  if (buffer_origin(FileId::Contacts) == 0) return;
  change_records(file, link_value(current_record(FileId::Contacts)), change);
}

void replace_all_keys(FileId file) {
  const RecordNumber number = buffer_origin(file);
  const std::optional<Record> stored = table(file).read(number);
  if (!stored) return;
  for (const IndexDefinition& index : indexes_of(file)) {
    // The old key goes first, so that a unique index does not refuse an unchanged key as a
    // duplicate of itself.
    table(file).delete_key(index.id, number, build_key(*stored, index.id));
    // A refusal does not end the loop; the remaining indexes still get their keys.
    if (!runtime::add_key_retry(index_file(index.id), number,
                                build_key(current_record(file), index.id))) {
      runtime::show_error_box(
          "Index file corrupted due to 'ADJUST'.  !! Contact program developer !!");
    }
  }
}

void copy_link(FileId file) {
  if (is_linked(file)) set_field(screen_fields(file).record_no, field_text(kContact.record_no));
}

std::int64_t next_record_number() {
  runtime::IndexFile& index = index_file(IndexId::ContactsByNumber);
  // Without a position, a step back goes to the last entry, which has the highest key.
  runtime::reset_index_position(index);
  RecordNumber holder = 0;
  std::string highest;
  // This plain step accepts any entry, so a number still counts when only its key is left.
  if (!runtime::previous_key_retry(index, holder, highest)) return 1;
  return static_cast<std::int64_t>(runtime::text_to_real(highest)) + 1;
}

RecordNumber add_category_from_form(const CategoryForm& form) {
  constexpr FileId kFile = FileId::CategoryList;
  read_current(kFile, false);
  Saved saved{.outcome = SaveOutcome::NoRecord};
  // A refused category stays in the buffer, so the next round edits what the user typed.
  while (saved.outcome != SaveOutcome::Stored && form.edit()) {
    saved = append_record(kFile);
    if (saved.outcome == SaveOutcome::Refused) {
      runtime::beep(runtime::Beep::Error);
      form.report(std::string(kDuplicateMessage) + "(" +
                  std::string(definition(*saved.refused_by).name) + ")");
    }
  }
  // The user gave up, so the typed text is dropped; the number returned is then 0.
  if (saved.outcome != SaveOutcome::Stored) clear_quietly(kFile);
  runtime::field_editor().last_key = runtime::Key::None;
  return saved.number;
}

}  // namespace contacts
