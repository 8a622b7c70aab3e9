#pragma once

// Scheduled items whose day has gone by.

namespace contacts {

/// When there is one, offers the list of all scheduled items, and goes to the one picked.
void warn_of_past_due_items();

/// Asks, and then gives every old to-do today's date. One that would fall on the same minute as
/// another of its contact's takes the next minute that is free.
void bring_old_to_dos_forward();

}  // namespace contacts
