#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contacts/data/indexes.h"
#include "contacts/records/current.h"

// Moving through the files. The linked files follow the current contact: a linked file's "set" is
// that contact's records, and any other file's is all of its records, in the browse index's order.
//
// Outcomes are the return values; nothing here depends on the engine's ok flag. A database error
// ends the program, as the engine's calls do (runtime/database/database.h).

namespace contacts {

enum class Neighbour { Next, Previous };

// Finding an entry. These move an index and set `current_number`, and read no record. When they
// fail, `current_number` stays as it was.

/// Goes to the first entry that is not below `text`, and gives its key. "" finds the first of all.
std::optional<std::string> seek_index_key(IndexId index, std::string_view text);

/// Goes to the first entry whose key begins with `prefix`.
bool seek_prefix(IndexId index, std::string_view prefix);

/// Goes to the neighbouring entry and gives its key. A step past the end leaves no position, from
/// which the next step goes to the first or last entry.
std::optional<std::string> step_index_key(IndexId index, Neighbour neighbour);

bool seek_first_in_set(FileId file);
bool seek_last_in_set(FileId file);

/// At either end of the set it gives false and leaves the browse index where it was.
bool step_in_set(Neighbour neighbour, FileId file);

/// Puts the browse index on the entry of this record and key, so that steps go on from there.
bool position_on(FileId file, RecordNumber number, std::string_view key);

/// The same for the record in the file's buffer.
bool reposition_current(FileId file);

// Reading. A deleted record, a memo block or record 0 is never read: the buffer is cleared instead.

/// Reads the record of `current_number` into the buffer, and no more.
bool load_current(FileId file);

/// Reads the record of `current_number` and gives `record_present`. When `found` is false, or the
/// record is not the current contact's, the file is left empty. After a contact, each linked file
/// keeps a record that is that contact's, or else goes to the contact's first.
bool read_current(FileId file, bool found = true);

/// Whether the buffer holds a stored record that, in a linked file, is the current contact's. It
/// sets `record_present` to match.
bool is_consistent(FileId file);

/// Reads the first record of the set, makes it a list's top row, and redraws.
bool first_in_set(FileId file = current_file());

/// Reads a list's top record into the buffer; `set_top_row` first makes that the current one.
bool read_top_row(FileId file);
bool set_top_row(FileId file);

/// Whether a key of the index begins with `text`; its record is then read into its file's buffer.
/// Always false for an index of the current file, whose buffer may be being edited.
bool key_exists(IndexId index, std::string_view text);

// Clearing. These change only buffers, and leave `record_present` as it is.

/// Empties the buffer and, for the contacts, the linked files' buffers; then redraws.
void clear_record(FileId file);

/// The same without redrawing.
void clear_quietly(FileId file);

}  // namespace contacts
