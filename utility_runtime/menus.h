#pragma once

namespace utility_runtime {

/// Gives `runtime/menus` this library's rules. The window manager and the dialogs must be running.
void init_menu_runtime();

}  // namespace utility_runtime
