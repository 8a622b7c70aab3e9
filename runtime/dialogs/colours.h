#pragma once

#include "runtime/windows/window.h"

namespace runtime {

/// The pickers, choose boxes and screen saver, and by default the menus and the manual.
inline constexpr WindowColours kDialogColours{on(White, Blue), on(Yellow, Blue), kShadow};

/// The box that says there is no help. Its frame is the default frame of a menu too.
inline constexpr WindowColours kNoHelpColours{on(White, Green), on(Yellow, Green), kShadow};
inline constexpr Frame kNoHelpFrame{"═╕│╛═╘│╒"_pc};

inline constexpr WindowColours kMessageColours{on(White, Red), on(White, Red), kShadow};

/// As a colour argument: the window keeps the colours that it usually has.
inline constexpr Attribute kUsualColour = 0;

/// Makes `colour` the window's fill and frame attribute. Cells in other colours keep them.
void set_window_colours(Window* window, Attribute colour);

}  // namespace runtime
