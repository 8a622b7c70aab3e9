#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Passwords are stored scrambled. That hides them from a glance at the file; it is no encryption.

namespace runtime {

/// Operator names and passwords are filled up with blanks to this length.
inline constexpr std::size_t kPasswordLength = 8;

inline constexpr std::uint8_t kMasterKey = 0x2B;

enum class Scrambling { Unscramble, Scramble };

/// Stores as many bytes in `result` as `text` has. The two must not overlap.
constexpr void scramble_into(std::span<char> result, Scrambling direction, std::string_view text,
                             std::uint8_t key) {
  // Every stored password depends on these.
  constexpr std::array kTable{0x1D, 0x07, 0x2A, 0x13, 0x31, 0x0B, 0x25, 0x18};
  constexpr int kAddend = 0x65;

  const auto shift = [&](std::size_t place) {
    return kTable[(place + 1) % kTable.size()] + kAddend - key;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t from = (text.size() - i + 2) % text.size();  // its own inverse
    const int change = direction == Scrambling::Scramble ? shift(from) : -shift(i);
    result[i] = static_cast<char>(text[from] + change);
  }
}

inline std::string scramble_password(Scrambling direction, std::string_view text,
                                     std::uint8_t key) {
  std::string result(text.size(), '\0');
  scramble_into(result, direction, text, key);
  return result;
}

/// Whether a scrambled password is the typed one, in either case.
bool password_matches(std::string_view typed, std::string_view scrambled, std::uint8_t key);

}  // namespace runtime
