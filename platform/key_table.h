#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

// What the BIOS makes of each key of a PC under Shift, Ctrl and Alt.

namespace platform {

// clang-format off
enum class SpecialKey {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del,
};
// clang-format on

/// `modifiers` are `ShiftFlag`s.
Keystroke special_keystroke(SpecialKey key, std::uint8_t modifiers);

/// A Unicode letter or ASCII control code; nothing when a PC cannot type it.
std::optional<Keystroke> letter_keystroke(char32_t letter, std::uint8_t modifiers);

}  // namespace platform
