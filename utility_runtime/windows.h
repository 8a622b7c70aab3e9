#pragma once

namespace utility_runtime {

/// Starts the window system with this library's counted texts, centring and row switch.
void init_window_unit();

/// Gives the built-in help windows this library's centred titles and wording.
void init_help_window_unit();

}  // namespace utility_runtime
