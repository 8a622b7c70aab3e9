#pragma once

#include <cstdint>

namespace runtime {

/// A character key is its code page 437 byte. Any other key is its one-byte key code plus
/// `kExtendedKey`, so a typed letter never equals the extended key with the same code.
inline constexpr std::uint16_t kExtendedKey = 0x100;

// clang-format off
enum class Key : std::uint16_t {
  None = 0, Backspace = 8, Tab = 9, CtrlEnter = 10, Enter = 13, Esc = 27, Space = 32,

  Untypable = kExtendedKey,  // a letter that the code page lacks: no key of a PC gives it

  Alt9 = kExtendedKey + 128, Alt0, AltMinus, AltEquals,
  CtrlPgUp = kExtendedKey + 132, F11, F12,
  ShiftTab = kExtendedKey + 143,
  AltQ, AltW, AltE, AltR, AltT, AltY, AltU, AltI, AltO, AltP,
  AltA = kExtendedKey + 158, AltS, AltD, AltF, AltG, AltH, AltJ, AltK, AltL,
  AltZ = kExtendedKey + 172, AltX, AltC, AltV, AltB, AltN, AltM,
  F1 = kExtendedKey + 187, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Home = kExtendedKey + 199, Up, PgUp,
  Left = kExtendedKey + 203,
  Right = kExtendedKey + 205,
  End = kExtendedKey + 207, Down, PgDn, Ins, Del,
  ShiftF1, ShiftF2, ShiftF3, ShiftF4, ShiftF5, ShiftF6, ShiftF7, ShiftF8, ShiftF9, ShiftF10,
  CtrlF1, CtrlF2, CtrlF3, CtrlF4, CtrlF5, CtrlF6, CtrlF7, CtrlF8, CtrlF9, CtrlF10,
  AltF1, AltF2, AltF3, AltF4, AltF5, AltF6, AltF7, AltF8, AltF9, AltF10,
  CtrlLeft = kExtendedKey + 243, CtrlRight, CtrlEnd, CtrlPgDn, CtrlHome,
  Alt1, Alt2, Alt3, Alt4, Alt5, Alt6, Alt7, Alt8,
};
// clang-format on

constexpr Key character_key(char character) { return Key{static_cast<std::uint8_t>(character)}; }
constexpr Key extended_key(std::uint8_t code) { return static_cast<Key>(kExtendedKey + code); }

/// `control_key('Y')` is Ctrl-Y.
constexpr Key control_key(char capital) { return static_cast<Key>(capital - '@'); }

constexpr bool is_extended(Key key) { return static_cast<int>(key) >= kExtendedKey; }

/// The one-byte code, as files store it.
constexpr std::uint8_t key_code(Key key) { return static_cast<std::uint8_t>(key); }

/// The character typed, or 0 for an extended key.
constexpr char key_character(Key key) { return is_extended(key) ? '\0' : static_cast<char>(key); }

/// Whether the key types something: neither extended nor a control code.
constexpr bool is_printable(Key key) { return key_character(key) >= ' '; }

}  // namespace runtime
