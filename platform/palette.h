#pragma once

#include <array>

namespace platform {

/// For each `Colour`, its number among a terminal's first sixteen, which have red and blue swapped.
inline constexpr std::array<short, 16> kAnsiColours{0, 4,  2,  6,  1, 5,  3,  7,
                                                    8, 12, 10, 14, 9, 13, 11, 15};

/// The nearest of a terminal's 256 colours. No theme changes these, and one of them is brown.
inline constexpr std::array<short, 16> kFixedColours{16,  19, 34, 37, 124, 127, 130, 248,
                                                     240, 63, 83, 87, 203, 207, 227, 231};

}  // namespace platform
