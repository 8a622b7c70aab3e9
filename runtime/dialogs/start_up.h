#pragma once

namespace runtime {

/// Starts the modules beneath the dialogs, clears the screen and calls `start_dialog_services`.
/// Only the first call of either does anything, so a module may call this without knowing who has.
void init_ui_runtime();

/// Hooks in the screen saver and the character picker, reads KVATTR.SET, and makes the current
/// directory the data path. The lower modules must be running; the screen is left as it is.
void start_dialog_services();

}  // namespace runtime
