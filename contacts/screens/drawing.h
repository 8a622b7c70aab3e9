#pragma once

#include "contacts/data/fields.h"

namespace contacts {

/// Writes what a screen shows of one file's current record into the screen's window. A screen is
/// whole once the layers of all seven files are drawn, in file order, a list's own once for each
/// of its lines. `row_offset` is that line, from 0; it counts only for a list's own layer.
///
/// It never waits for a key. It does keep the contact's list marks up to date, for which the
/// contact's layer of a list screen may rewrite the contact, and it sets a drawn activity's JUMP
/// to "N" in the buffer.
void draw_screen_layer(FileId layer, Screen screen, int row_offset = 0);

/// Checks the current contact's mark of a list when its counter is above 0, and else blanks it.
void mark_from_counter(const ListFields& list);

}  // namespace contacts
