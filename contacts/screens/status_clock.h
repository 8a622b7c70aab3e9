#pragma once

namespace contacts {

/// Keeps the clock and the lock keys up to date, where they have a place on the screen, until a key
/// is waiting. The key stays unread.
void status_clock_wait();

}  // namespace contacts
