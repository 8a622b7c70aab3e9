#pragma once

#include "runtime/input/key.h"

namespace runtime {

/// Enter, Esc, Up, Down, the paging keys, every function key but a plain F5, the keys that the
/// program has added, and where the profile says so Tab, Shift-Tab and Ctrl-Enter.
bool is_field_exit_key(Key key);

/// The application library's start-up: starts the keyboard and lets Tab, Shift-Tab and Ctrl-Enter
/// end a field.
void init_utilities();

/// Lets one more extended key end a field or a memo.
void add_field_exit_key(Key key);

}  // namespace runtime
