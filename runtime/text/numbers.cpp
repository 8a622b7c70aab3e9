#include "runtime/text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

#include "runtime/text/national.h"
#include "runtime/text/profile.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

using LongLimits = std::numeric_limits<std::int32_t>;

constexpr int kMostDecimals = 255;
constexpr int kLongestReal = std::numeric_limits<double>::max_exponent10 + kMostDecimals + 4;

std::string in_width(std::string_view number, int width) {
  if (text_profile().cuts_wide_numbers) number = number.substr(0, std::max(width, 0));
  return pad_to_width(number, width, Justify::Right);
}

/// Removes a sign from the front of a text, and says whether it was a minus.
bool take_sign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

/// Removes the integer from the front of a text. One beyond 32 bits stays beyond them.
std::int64_t take_integer(std::string_view& text) {
  constexpr std::int64_t kTooLarge = std::int64_t{1} << 32;
  const bool negative = take_sign(text);
  std::int64_t value = 0;
  for (; !text.empty() && is_digit(text.front()); text.remove_prefix(1)) {
    value = std::min(value * 10 + (text.front() - '0'), kTooLarge);
  }
  return negative ? -value : value;
}

double calculate(double x, double y, char operation) {
  switch (operation) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
    case '/': return y == 0 ? x : x / y;
    default: return x;
  }
}

std::string in_form_of(std::string_view model, double value) {
  const int width = static_cast<int>(model.size());
  return fit_to_width(real_to_text(value, width, numeric_text_decimals(model)), width);
}

}  // namespace

std::string long_to_text(std::int32_t value, int width) {
  return in_width(std::to_string(value), width);
}

std::string real_to_text(double value, int width, int decimals) {
  // The shortest text that reads back as the value is what a person takes it for: 2.675, not the
  // 2.67499... that the binary fraction holds.
  std::array<char, kLongestReal> buffer;
  const char* const last =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
          .ptr;
  const std::string_view text(buffer.data(), last);
  return in_width(std::isfinite(value) ? round_decimal_text(text, decimals) : text, width);
}

std::string round_decimal_text(std::string_view number, int decimals) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  const bool negative = take_sign(number);
  const std::size_t point = std::min(number.find('.'), number.size());
  std::string_view whole = number.substr(0, point);
  const std::string_view fraction = number.substr(std::min(point + 1, number.size()));
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));

  std::string digits = text_concat_list({"0", whole, fraction.substr(0, decimals)});
  digits.append(decimals - std::min<std::size_t>(fraction.size(), decimals), '0');
  if (std::ssize(fraction) > decimals && fraction[decimals] >= '5') {
    std::size_t place = digits.size();
    while (digits[--place] == '9') digits[place] = '0';
    ++digits[place];  // the leading zero takes the last carry
  }
  if (digits.front() == '0' && digits.size() > static_cast<std::size_t>(decimals) + 1) {
    digits.erase(0, 1);
  }

  const bool is_zero = digits.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, decimal_separator());
  if (negative && !is_zero) digits.insert(0, 1, '-');
  return digits;
}

std::string zero_padded(int value, int width) {
  std::string text = std::to_string(value);
  text.insert(value < 0 ? 1 : 0, fill_text(width - static_cast<int>(text.size()), '0'));
  return text;
}

std::int32_t leading_integer(std::string_view text) {
  const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(take_integer(text), LongLimits::min(), LongLimits::max()));
}

std::int32_t text_to_long(std::string_view text) {
  if (text_profile().reads_leading_numbers) return leading_integer(text);
  const std::string number = remove_blanks(text);
  std::string_view rest = number;
  const std::int64_t value = take_integer(rest);
  const bool fits = value >= LongLimits::min() && value <= LongLimits::max();
  return rest.empty() && fits ? static_cast<std::int32_t>(value) : 0;
}

double text_to_real(std::string_view text) {
  std::string number = remove_blanks(text);
  std::replace(number.begin(), number.end(), decimal_separator(), '.');
  std::string_view digits = number;
  const bool negative = take_sign(digits);
  // from_chars alone would also take a second sign, "inf" and "nan".
  if (digits.empty() || !(is_digit(digits.front()) || digits.front() == '.')) return 0;

  double value = 0;
  const char* const last = digits.data() + digits.size();
  const bool is_whole = std::from_chars(digits.data(), last, value).ptr == last;
  if (!is_whole && !text_profile().reads_leading_numbers) return 0;
  return negative ? -value : value;
}

std::string hex_digits(std::int32_t value) {
  constexpr int kBase = 16;
  std::array<char, sizeof "-80000000"> buffer{};
  char* const last = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, kBase).ptr;
  return upper_case_text({buffer.data(), last});
}

std::string hex_text_unpadded(std::int32_t value) { return '$' + hex_digits(value); }

std::string hex_text(std::int32_t value, int width) {
  return pad_to_width(hex_text_unpadded(value), width, Justify::Right);
}

int numeric_text_decimals(std::string_view text) {
  const int separator = char_pos(decimal_separator(), text);
  return separator < 0 ? 0 : static_cast<int>(text.size()) - separator - 1;
}

std::string nines_complement(std::string_view text) {
  const std::string nines(std::min(text.find(decimal_separator()), text.size()), '9');
  return in_form_of(text, text_to_real(nines) - text_to_real(text));
}

std::string numeric_text_arithmetic(std::string_view a, std::string_view b, char operation) {
  return in_form_of(a, calculate(text_to_real(a), text_to_real(b), operation));
}

}  // namespace runtime
