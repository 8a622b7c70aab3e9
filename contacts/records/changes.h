#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "contacts/data/table.h"
#include "contacts/records/current.h"

// Adding, rewriting and deleting the current records. Each call leaves the data set sound: keys,
// memos, linked records and the contact's counters go with the record, so callers touch none of
// them. A record that an index refuses changes nothing, and stays in its buffer to be corrected.
// Any other database error ends the program, as the engine's calls do
// (runtime/database/database.h).

namespace contacts {

inline constexpr std::string_view kDuplicateMessage = "Duplicate Time & Date: please Re-Edit";

enum class AddMode { Add, Copy };

/// Makes the buffer a record that is not yet stored: empty, or the current one without its memos.
/// A linked record gets the contact's number. A contact gets the next free number, no counters and
/// no list marks, and empty linked buffers. Nothing is written or redrawn.
void begin_new_record(FileId file, AddMode mode);

/// Stores the buffer as a new record and makes that the current one, with the browse index on it.
/// A list's row is counted in the current contact. The record is committed, so that it is on the
/// disk before whatever builds on it: a contact's rows, or the deletion of the item it replaces.
Saved append_record(FileId file);

/// Gives up a record that was never stored: deletes the memos typed into it. It does nothing while
/// the buffer holds a stored record.
void delete_memos(FileId file);

/// Writes the buffer back to `buffer_origin`, replacing the keys that changed and leaving the
/// browse index on it if any did. A contact's changed number is carried to its linked records. It
/// does nothing without a present, stored record, and writes nothing when nothing changed.
Saved rewrite_record(FileId file);

/// Deletes the buffer's stored record with its keys and memos, and a contact's linked records. A
/// list's row is no longer counted in the contact. The file is left without a current record, and
/// its browse index without a position. Nothing is redrawn.
void delete_cascading(FileId file);

/// Lets `change` alter each of the current contact's records in a linked file, and stores those
/// that it altered. The file keeps its current record, changed like the others. `change` leaves
/// alone the fields of unique keys, and the counter.
void change_linked_records(FileId file, const std::function<void(Record&)>& change);

/// Takes the stored record's keys out of every index and puts in the buffer's, changed or not. An
/// index that refuses one is reported in the error box.
void replace_all_keys(FileId file);

/// Gives a linked file's buffer the current contact's number.
void copy_link(FileId file);

/// One more than the highest contact number; 1 when there is no contact.
std::int64_t next_record_number();

/// How the screens take part in adding to the category list.
struct CategoryForm {
  /// Lets the user edit the category list's buffer. False after Esc.
  std::function<bool()> edit;

  /// Tells the user why the category was refused.
  std::function<void(std::string_view message)> report;
};

/// Runs the form until its category is added, which becomes the list's current record, or the user
/// gives up. Gives the new record's number, or 0, and clears the field editor's last key.
RecordNumber add_category_from_form(const CategoryForm& form);

}  // namespace contacts
