#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What each byte of code page 437 looks like on the screen.
inline constexpr std::u32string_view kGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kGlyphs.size() == 256);

/// The byte that shows as `letter`, if there is one. ASCII, its control codes too, stays as it is.
constexpr std::optional<char> code_page_byte(char32_t letter) {
  if (letter < 0x80) return static_cast<char>(letter);
  const std::size_t place = kGlyphs.find(letter);
  if (place == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(place);
}

/// What bad UTF-8 reads as.
inline constexpr char32_t kBrokenLetter = 0xFFFD;

/// Removes the first letter from a text that is not empty.
constexpr char32_t take_utf8_letter(std::string_view& utf8) {
  const char32_t lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kBrokenLetter;
  int missing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t letter = lead & (0x3FU >> missing);
  for (; missing > 0; --missing) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kBrokenLetter;
    letter = letter << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  return letter < 0x80 ? kBrokenLetter : letter;
}

/// Every byte as its glyph, so the result never holds a control code.
std::string to_utf8(std::string_view text);

/// Nothing when a letter is not in the code page.
std::optional<std::string> from_utf8(std::string_view utf8);

/// A string literal, converted while compiling.
template <std::size_t Size>
struct CodePageLiteral {
  std::array<char, Size> bytes{};
  std::size_t length = 0;

  constexpr CodePageLiteral(const char (&literal)[Size]) {
    for (std::string_view rest(literal, Size - 1); !rest.empty();) {
      bytes[length++] = code_page_byte(take_utf8_letter(rest)).value();
    }
  }
};

}  // namespace platform

/// `"╔═╗"_pc`: UTF-8 in the source, code page 437 in the program. Other letters do not compile.
template <platform::CodePageLiteral Literal>
constexpr std::string_view operator""_pc() {
  return {Literal.bytes.data(), Literal.length};
}

/// `U'√'_pc`: the same for one character.
constexpr char operator""_pc(char32_t letter) { return platform::code_page_byte(letter).value(); }
