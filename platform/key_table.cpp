#include "platform/key_table.h"

#include <array>
#include <string_view>

#include "platform/code_page.h"
#include "platform/letter_case.h"

namespace platform {
namespace {

constexpr char32_t kRubOut = 0x7F;
constexpr std::uint8_t kShiftTabScanCode = 0x0F;

struct ScanCodes {
  std::uint8_t plain, shift, ctrl, alt;
};

/// In the order of `SpecialKey`. A key code has only seven bits for a scan code, so combinations
/// that would collide with another key (Ctrl-Del with Alt-T, say) count as the plain key.
constexpr std::array<ScanCodes, 22> kScanCodes{{
    {0x3B, 0x54, 0x5E, 0x68},  // F1
    {0x3C, 0x55, 0x5F, 0x69},  // F2
    {0x3D, 0x56, 0x60, 0x6A},  // F3
    {0x3E, 0x57, 0x61, 0x6B},  // F4
    {0x3F, 0x58, 0x62, 0x6C},  // F5
    {0x40, 0x59, 0x63, 0x6D},  // F6
    {0x41, 0x5A, 0x64, 0x6E},  // F7
    {0x42, 0x5B, 0x65, 0x6F},  // F8
    {0x43, 0x5C, 0x66, 0x70},  // F9
    {0x44, 0x5D, 0x67, 0x71},  // F10
    {0x85, 0x87, 0x89, 0x8B},  // F11
    {0x86, 0x88, 0x8A, 0x8C},  // F12
    {0x47, 0x47, 0x77, 0x47},  // Home
    {0x48, 0x48, 0x48, 0x48},  // Up
    {0x49, 0x49, 0x84, 0x49},  // PgUp
    {0x4B, 0x4B, 0x73, 0x4B},  // Left
    {0x4D, 0x4D, 0x74, 0x4D},  // Right
    {0x4F, 0x4F, 0x75, 0x4F},  // End
    {0x50, 0x50, 0x50, 0x50},  // Down
    {0x51, 0x51, 0x76, 0x51},  // PgDn
    {0x52, 0x52, 0x52, 0x52},  // Ins
    {0x53, 0x53, 0x53, 0x53},  // Del
}};

struct KeyRow {
  std::u32string_view letters;
  std::uint8_t first_scan_code;
};

constexpr std::array kAltRows{
    KeyRow{U"QWERTYUIOP", 0x10},
    KeyRow{U"ASDFGHJKL", 0x1E},
    KeyRow{U"ZXCVBNM", 0x2C},
    KeyRow{U"1234567890-=", 0x78},
};

std::optional<Keystroke> alt_keystroke(char32_t letter, std::uint8_t modifiers) {
  for (const KeyRow& row : kAltRows) {
    const std::size_t place = row.letters.find(ascii_capital(letter));
    if (place == std::u32string_view::npos) continue;
    return Keystroke{0, static_cast<std::uint8_t>(row.first_scan_code + place), modifiers};
  }
  return std::nullopt;
}

char32_t with_ctrl(char32_t letter) {
  if (letter == '\r') return '\n';
  const char32_t key = ascii_capital(letter);
  return key >= '@' && key <= '_' ? key - '@' : letter;
}

bool has_own_key(char control_code) {
  return std::string_view("\b\t\r\x1B").find(control_code) != std::string_view::npos;
}

}  // namespace

Keystroke special_keystroke(SpecialKey key, std::uint8_t modifiers) {
  const ScanCodes& codes = kScanCodes.at(static_cast<std::size_t>(key));
  if ((modifiers & kAlt) != 0) return {0, codes.alt, modifiers};
  if ((modifiers & kCtrl) != 0) return {0, codes.ctrl, modifiers};
  return {0, modifiers != 0 ? codes.shift : codes.plain, modifiers};
}

std::optional<Keystroke> letter_keystroke(char32_t letter, std::uint8_t modifiers) {
  if ((modifiers & kAlt) != 0) return alt_keystroke(letter, modifiers);
  if (letter == '\t' && (modifiers & kLeftShift) != 0) {
    return Keystroke{0, kShiftTabScanCode, modifiers};
  }
  if ((modifiers & kCtrl) != 0) letter = with_ctrl(letter);
  if (letter == kRubOut) letter = '\b';

  const std::optional<char> byte = code_page_byte(letter);
  if (!byte || *byte == 0) return std::nullopt;
  if (*byte < ' ') {
    if (letter >= ' ') return std::nullopt;  // a pasted "←" must not act as Esc
    if (!has_own_key(*byte)) modifiers |= kCtrl;
  }
  return Keystroke{*byte, 0, modifiers};
}

}  // namespace platform
