#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace runtime {

/// A set of character codes, one bit to each.
struct CharSet {
  std::array<std::uint8_t, 32> bits{};

  bool operator==(const CharSet&) const = default;
};

constexpr bool charset_contains(const CharSet& set, char character) {
  return (set.bits[character / 8] >> character % 8 & 1) != 0;
}

constexpr void charset_add(CharSet& set, char character) {
  set.bits[character / 8] |= 1U << character % 8;
}

constexpr void charset_remove(CharSet& set, char character) {
  set.bits[character / 8] &= ~(1U << character % 8);
}

constexpr void charset_add_list(CharSet& set, std::string_view characters) {
  for (const char character : characters) charset_add(set, character);
}

constexpr void charset_remove_list(CharSet& set, std::string_view characters) {
  for (const char character : characters) charset_remove(set, character);
}

constexpr CharSet charset_from_text(std::string_view characters) {
  CharSet set;
  charset_add_list(set, characters);
  return set;
}

constexpr CharSet charset_make(std::initializer_list<char> characters) {
  return charset_from_text({characters.begin(), characters.size()});
}

/// Every code from `first` to `last`, both included.
constexpr CharSet charset_range(char first, char last) {
  CharSet set;
  for (int code = first; code <= last; ++code) charset_add(set, static_cast<char>(code));
  return set;
}

constexpr CharSet charset_union(CharSet a, const CharSet& b) {
  for (std::size_t i = 0; i < a.bits.size(); ++i) a.bits[i] |= b.bits[i];
  return a;
}

constexpr CharSet charset_intersection(CharSet a, const CharSet& b) {
  for (std::size_t i = 0; i < a.bits.size(); ++i) a.bits[i] &= b.bits[i];
  return a;
}

}  // namespace runtime
