#pragma once

#include "platform/screen.h"

namespace runtime {

struct Window;

/// Makes `colour` the window's fill and frame attribute. Cells in other colours keep them.
void set_window_colours(Window* window, platform::Attribute colour);

}  // namespace runtime
