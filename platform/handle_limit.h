#pragma once

namespace platform {

/// How many files the program may hold open.
int handle_limit();

/// False, and no change, when the host does not allow that many.
bool set_handle_limit(int count);

}  // namespace platform
