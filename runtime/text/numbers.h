#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as texts, with the national decimal separator.

namespace runtime {

/// Right-justified. A wider number keeps its first `width` characters, unless the profile keeps it
/// whole.
std::string long_to_text(std::int32_t value, int width);
/// Rounds halves away from zero, as `round_decimal_text` does with the value as a person writes it.
std::string real_to_text(double value, int width, int decimals);

/// A number written with a point, such as "-2.675", with so many decimals and the national
/// separator. It rounds halves away from zero, digit for digit, so that no digit of a long number
/// is lost. Leading zeros go, and a number that rounds to zero has no sign.
std::string round_decimal_text(std::string_view number, int decimals);

/// With zeros in front: 7 in width 2 is "07". A wider number is kept whole.
std::string zero_padded(int value, int width);

/// The integer that a text begins with after white space, held to the range of its type; 0 when
/// there is none.
std::int32_t leading_integer(std::string_view text);

/// `leading_integer`. Where the profile reads only whole numbers, blanks are ignored and any other
/// stray character gives 0.
std::int32_t text_to_long(std::string_view text);

/// The number that a text begins with, blanks ignored; 0 when there is none. Where the profile
/// reads only whole numbers, a stray character gives 0.
double text_to_real(std::string_view text);

constexpr std::int32_t larger_long(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
constexpr std::int32_t smaller_long(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

/// -26 is "-1A".
std::string hex_digits(std::int32_t value);

/// -26 is "$-1A", and `hex_text` right-justifies that.
std::string hex_text_unpadded(std::int32_t value);
std::string hex_text(std::int32_t value, int width);

/// A numeric text is a right-justified number: its length is its width, and the characters after
/// the separator are its decimals.
int numeric_text_decimals(std::string_view text);

/// All nines before the separator less the number, in the text's width and decimals: a key part
/// that sorts in descending order.
std::string nines_complement(std::string_view text);

/// `a` + - * or / `b`, in the width and decimals of `a` and cut to that width. Any other operator,
/// and a division by zero, leave the value of `a`.
std::string numeric_text_arithmetic(std::string_view a, std::string_view b, char operation);

}  // namespace runtime
