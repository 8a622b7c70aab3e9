#pragma once

#include "runtime/windows/window_set.h"

namespace utility_runtime {

/// The program's screens and its help boxes. It fills both sets itself; no file is read.
runtime::WindowSet& screen_window_set();
runtime::WindowSet& help_window_set();

/// Gives every window of either kind of set the user's colours for text and frame.
void recolour_window_set(const runtime::WindowSet& set, runtime::Attribute text,
                         runtime::Attribute frame);

}  // namespace utility_runtime
