#pragma once

#include <string>
#include <string_view>

#include "platform/country.h"
#include "platform/letter_case.h"
#include "runtime/text/charset.h"

namespace runtime {

/// The date order and the separators in use, read from the platform at the first call. A program
/// that does not follow the country may change them.
platform::Country& country();

inline char decimal_separator() { return country().decimal_separator; }

/// What a numeric field may hold: digits, "-", the blank and the decimal separator.
CharSet numeric_characters();

inline char upper_case_char(char character) { return platform::kUpperCase[character]; }
inline char lower_case_char(char character) { return platform::kLowerCase[character]; }

std::string upper_case_text(std::string_view text);
std::string lower_case_text(std::string_view text);

bool equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace runtime
