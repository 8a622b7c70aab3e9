#pragma once

#include "runtime/input/key.h"

// Shift-F5 starts recording every key into a file and Shift-F6 stops; the switch -S<file> plays
// such a file back. See docs/formats/keystrokes.md.

namespace utility_runtime {

/// Starts a playback if one is asked for, and has a recording closed at the program's end.
void init_keystroke_unit();

/// Sends every key of the program through the two routines below.
void install_keystroke_hooks();

/// The next recorded key while playing; otherwise a real key, which is recorded. Shift-F5 and
/// Shift-F6 are acted on and then handed to the program like any other key.
runtime::Key read_key_with_macros();

/// Whether the playback has a key left; it ends when it has none.
bool playback_running();

/// Always true while the playback has a key left.
bool key_waiting_with_macros();

/// Asks for the file's name. A recording that is under way ends once a name has been accepted.
void start_recording();
void stop_recording();

/// The last -S<file> or /S<file> argument counts.
void start_playback_from_switch();

/// A real key once the file is used up. A bad line fails the program.
runtime::Key read_recorded_key();

}  // namespace utility_runtime
