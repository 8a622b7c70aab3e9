#include "platform/code_page.h"

namespace platform {

std::string to_utf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    const char32_t glyph = kGlyphs[byte];
    if (glyph < 0x80) {
      utf8 += static_cast<char>(glyph);
      continue;
    }
    if (glyph < 0x800) {
      utf8 += static_cast<char>(0xC0 | glyph >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | glyph >> 12);
      utf8 += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
  }
  return utf8;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::optional<char> byte = code_page_byte(take_utf8_letter(utf8));
    if (!byte) return std::nullopt;
    text += *byte;
  }
  return text;
}

}  // namespace platform
