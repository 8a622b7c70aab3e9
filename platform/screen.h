#pragma once

#include <cstdint>

namespace platform {

/// Foreground in bits 0 to 3, background in bits 4 to 6, blink in bit 7.
using Attribute = std::uint8_t;

// clang-format off
enum Colour : std::uint8_t {
  Black,    Blue,      Green,      Cyan,      Red,      Magenta,      Brown,  LightGrey,
  DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};
// clang-format on

inline constexpr Attribute kBlink = 0x80;

/// `on(Yellow, Blue)` is yellow on blue.
constexpr Attribute on(Colour foreground, Colour background) {
  return static_cast<Attribute>(foreground | background << 4);
}

struct Cell {
  char character = ' ';
  Attribute attribute = on(LightGrey, Black);

  bool operator==(const Cell&) const = default;
};

}  // namespace platform
