#pragma once

// The screen saver's delay, which TELVINOR keeps inside its own program file.

namespace contacts {

void load_settings();

/// Leaves the program file alone when nothing has changed.
void save_settings();

}  // namespace contacts
