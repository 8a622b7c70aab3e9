#pragma once

#include "platform/screen.h"

namespace runtime {

struct Window;

/// On the palette, colour n is shown in column `kPaletteColumn + n` of these two rows.
inline constexpr int kPaletteColumn = 17;
inline constexpr int kForegroundRow = 3;
inline constexpr int kBackgroundRow = 6;
inline constexpr int kColourCount = 16;

/// Shows each foreground as a small square on black.
void draw_square_samples(Window* palette);

enum class ColourParts { Foreground, ForegroundAndBackground };

/// Lets the user choose an attribute on the palette; `current` comes back after Esc. The field
/// editor's last key is Enter or Esc afterwards. A colour of 0 leaves a window its own colours.
platform::Attribute pick_colour(ColourParts parts, platform::Attribute current,
                                platform::Attribute palette_colour = 0,
                                platform::Attribute help_colour = 0);

}  // namespace runtime
