#pragma once

#include "contacts/data/files.h"

namespace contacts {

/// Lets the user edit the current record of a screen in its buffer, field after field from
/// `first_field` (0 for the first), with the status clock running. `row_offset` is the line of a
/// list, from 0. True after F10, when the rules have accepted the values; false after Esc, which
/// is then also the field editor's last key.
///
/// The record is not stored. A memo is, as `edit_screen_memo` describes.
bool edit_screen_fields(Screen screen, int first_field, int row_offset);

/// Edits the memo of the contact or of a note page in its place; other screens have none. Unless
/// the user leaves with Esc the text is stored, and a stored record points to it at once.
void edit_screen_memo(Screen screen);

/// The hint on how to find a category shows when that field is entered, unless this is set, and
/// sets it. Clear it to have the hint shown again.
bool& category_hint_given();

}  // namespace contacts
