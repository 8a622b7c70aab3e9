#pragma once

#include "contacts/data/files.h"

// The seven screens lie on each other: screen n is shown by showing windows 1 to n.
//
// A list shows its current record on the row of its `ListView`, or higher where too few records
// come before it. Drawing leaves the current records as they are, and never waits for a key.

namespace contacts {

/// Fills the window of screen `level` with the current records. Nothing happens while the display
/// is off.
void redraw_level(int level);

/// The same for the screen on top, for all that are shown, and for those that sum up a screen.
void redraw_top();
void redraw_all();
void redraw_dependents(Screen screen);

/// Has a list show as many of the records before its current one as there is room for.
void place_in_list(FileId file);

/// Moves the top list's highlight to its first free row. In a full list it goes to the last row, or
/// from there to the first.
void highlight_row_for_new_record(FileId file);

enum class ScreenStep { Previous = -1, Stay = 0, Next = 1 };

/// Makes the current screen, or its neighbour, the top one, and turns the display on. A step beyond
/// the first or the last screen beeps.
void switch_screen(ScreenStep step = ScreenStep::Stay);

/// Makes the screen the top one, and its file the current one.
void go_to_screen(Screen screen);
inline void go_to_contact_screen() { go_to_screen(Screen::Contacts); }

}  // namespace contacts
