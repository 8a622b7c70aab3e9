#pragma once

#include "contacts/data/files.h"
#include "runtime/windows/window_set.h"

namespace contacts {

/// The windows of VQ.KVW and of VQ.KVH. Both sets are empty until the main loop loads them.
runtime::WindowSet& screen_set();
runtime::WindowSet& help_set();

/// Null while the set is not loaded.
runtime::Window* screen_window(Screen screen);

}  // namespace contacts
