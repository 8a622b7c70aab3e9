#pragma once

#include "platform/screen.h"

namespace runtime {

enum class ColourParts { Foreground, ForegroundAndBackground };

/// Lets the user choose an attribute on the palette; `current` comes back after Esc. The field
/// editor's last key is Enter or Esc afterwards. A colour of 0 leaves a window its own colours.
platform::Attribute pick_colour(ColourParts parts, platform::Attribute current,
                                platform::Attribute palette_colour = 0,
                                platform::Attribute help_colour = 0);

}  // namespace runtime
