#pragma once

#include "runtime/dialogs/colours.h"

namespace runtime {

/// On the palette, colour n is shown in column `kPaletteColumn + n` of these two rows.
inline constexpr int kPaletteColumn = 17;
inline constexpr int kForegroundRow = 3;
inline constexpr int kBackgroundRow = 6;
inline constexpr int kColourCount = 16;

/// Shows each foreground as a small square on black.
void draw_square_samples(Window* palette);

enum class ColourParts { Foreground, ForegroundAndBackground };

/// Lets the user choose an attribute on the palette; `current` comes back after Esc. The field
/// editor's last key is Enter or Esc afterwards.
Attribute pick_colour(ColourParts parts, Attribute current, Attribute palette_colour = kUsualColour,
                      Attribute help_colour = kUsualColour);

}  // namespace runtime
