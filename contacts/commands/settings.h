#pragma once

// The screen saver's delay, which TELVINOR keeps inside its own program file.

namespace contacts {

void load_settings();

/// An exit routine. It leaves the program file alone when nothing has changed, and makes the run a
/// failure when a new delay cannot be stored.
void save_settings();

}  // namespace contacts
