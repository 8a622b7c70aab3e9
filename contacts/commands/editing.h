#pragma once

#include <functional>

#include "contacts/records/changes.h"

// While the user types, only the record's buffer changes; the files change after F10, all at once.
// The exception is a memo, which is stored as soon as it is left.

namespace contacts {

/// Lets the user edit the current screen's buffer, and calls `store` after F10. When an index
/// refuses the record the user is told, and edits it again. True when the record is stored; false
/// after Esc, or when there was no record to store it over.
bool edit_until_stored(const std::function<Saved()>& store);

/// The edit dialogue on the current screen's record. A contact's name and company are carried into
/// its scheduled items and categories. Nothing happens without a record.
void edit_record();

/// F3: edits the current screen's memo, or shows its item's whole description.
void open_notes();

/// After a change to a screen's records: stores the contact's mark of a list, and redraws.
void show_change(Screen screen);

}  // namespace contacts
