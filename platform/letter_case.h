#pragma once

#include <array>

namespace platform {

using CaseTable = std::array<char, 256>;

/// For each byte of code page 437, its capital or its small letter. An accented letter whose
/// capital the code page lacks loses its accent. Stored index keys depend on the first table, so it
/// is the same in every country.
extern const CaseTable kUpperCase;
extern const CaseTable kLowerCase;

/// Changes only "a" to "z".
template <class Letter>
constexpr Letter ascii_capital(Letter letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<Letter>(letter - 'a' + 'A') : letter;
}

}  // namespace platform
