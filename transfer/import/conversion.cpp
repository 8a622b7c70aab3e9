#include "transfer/import/conversion.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "runtime/fields/picture.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace transfer {
namespace {

using namespace runtime;

/// Gives the part of `stored` that the value takes.
std::span<char> store(std::string_view value, std::span<char> stored) {
  const std::size_t length = value.copy(stored.data(), stored.size());
  std::fill_n(stored.data() + length, stored.size() - length, ' ');
  return stored.first(length);
}

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> split_at(char separator, std::string_view text) {
  const std::size_t place = std::min(text.find(separator), text.size());
  return {text.substr(0, place), text.substr(std::min(place + 1, text.size()))};
}

std::string_view up_to_blank(std::string_view picture) { return split_at(' ', picture).first; }

// Texts

/// Accented letters keep their case.
void apply_case(char placeholder, std::span<char> text) {
  if (placeholder != 'U' && placeholder != 'L') return;
  for (char& letter : text) {
    if (placeholder == 'U' && letter >= 'a' && letter <= 'z') letter = upper_case_char(letter);
    if (placeholder == 'L' && letter >= 'A' && letter <= 'Z') letter = lower_case_char(letter);
  }
}

void convert_text(std::string_view foreign, std::string_view picture, std::span<char> stored) {
  std::span<char> text = store(foreign, stored);
  std::replace(text.begin(), text.end(), '\0', ' ');  // a zero would end the stored text
  while (!text.empty() && !picture.empty() && picture.front() != ' ') {
    const PictureRun run = take_picture_run(picture);
    const std::size_t count = std::min<std::size_t>(run.count, text.size());
    apply_case(run.character, text.first(count));
    text = text.subspan(count);
  }
}

// Numbers

struct NumberShape {
  int width = 0;
  int decimals = 0;
};

int positions_of(std::string_view picture_part) {
  if (picture_part.empty()) return 0;
  const int leading = take_picture_run(picture_part).count;
  return leading + static_cast<int>(picture_part.size());
}

NumberShape measure(std::string_view picture) {
  const auto [whole, fraction] = split_at(decimal_separator(), up_to_blank(picture));
  const bool has_separator = whole.size() < up_to_blank(picture).size();
  const int decimals = positions_of(fraction);
  return {positions_of(whole) + (has_separator ? 1 : 0) + decimals, decimals};
}

/// Digit for digit, since a real would change a long account number.
std::string exact_number(bool negative, std::string_view whole, std::string_view fraction,
                         int decimals) {
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  const bool is_zero = whole.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
  std::string text = negative && !is_zero ? "-" : "";
  text += whole.empty() ? "0" : whole;
  if (decimals > 0) {
    text += decimal_separator();
    text += fraction;
    text.append(decimals - fraction.size(), '0');
  }
  return text;
}

/// The number with just so many decimals, or nothing when the text is no number.
std::optional<std::string> read_number(std::string_view foreign, int decimals) {
  const std::string number = remove_blanks(foreign);
  std::string_view digits = number;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);

  const auto [whole, fraction] = split_at(decimal_separator(), digits);
  if (!all_digits(whole)) return std::nullopt;
  if (all_digits(fraction) && std::ssize(fraction) <= decimals) {
    return exact_number(negative, whole, fraction, decimals);
  }
  // Besides digits that need rounding, the separator may be followed by an exponent.
  const double value = text_to_real(number);
  if (value == 0 && !all_digits(fraction)) return std::nullopt;
  return real_to_text(value, 1, decimals);
}

void store_number(std::string_view number, int width, std::span<char> stored) {
  const auto blanks = std::clamp<std::ptrdiff_t>(width - std::ssize(number), 0, std::ssize(stored));
  std::fill_n(stored.data(), blanks, ' ');
  store(number, stored.subspan(blanks));
}

bool convert_number(std::string_view foreign, std::string_view picture, std::span<char> stored) {
  const NumberShape shape = measure(picture);
  const std::optional<std::string> number = read_number(foreign, shape.decimals);
  const bool fits = number && std::ssize(*number) <= shape.width;
  store_number(fits ? *number : exact_number(false, "", "", shape.decimals), shape.width, stored);
  return fits || is_blank_text(foreign);
}

// Dates

constexpr std::size_t kShortDate = 6;
constexpr std::size_t kLongDate = 8;
constexpr std::size_t kPartLength = 2;
constexpr std::size_t kLongDatePicture = std::string_view("##/##/####").size();
constexpr std::string_view kAssumedCentury = "19";

struct DateDigits {
  std::string_view day;
  std::string_view month;
  std::string_view year;
};

DateDigits split_date(std::string_view digits, ForeignDates order) {
  using enum ForeignDates;
  const bool year_leads = order == YearDayMonth || order == YearMonthDay;
  const bool day_leads = order == DayMonthYear || order == YearDayMonth;
  const std::size_t year_length = digits.size() - 2 * kPartLength;
  const std::string_view year = digits.substr(year_leads ? 0 : 2 * kPartLength, year_length);
  const std::string_view first = digits.substr(year_leads ? year_length : 0, kPartLength);
  const std::string_view second =
      digits.substr((year_leads ? year_length : 0) + kPartLength, kPartLength);
  return day_leads ? DateDigits{first, second, year} : DateDigits{second, first, year};
}

std::string in_national_order(const DateDigits& date, bool long_year) {
  const std::size_t century_length = date.year.size() - kPartLength;
  std::string_view century =
      century_length == 0 ? kAssumedCentury : date.year.substr(0, kPartLength);
  if (!long_year) century = {};
  const std::string_view year = date.year.substr(century_length);
  switch (country().date_order) {
    case platform::DateOrder::DayMonthYear:
      return text_concat_list({date.day, date.month, century, year});
    case platform::DateOrder::YearMonthDay:
      return text_concat_list({century, year, date.month, date.day});
    default: return text_concat_list({date.month, date.day, century, year});
  }
}

bool convert_date(std::string_view foreign, std::string_view picture, ForeignDates order,
                  std::span<char> stored) {
  const std::string_view digits = trim_right_view(foreign.substr(0, kLongDate + 1));
  if ((digits.size() != kShortDate && digits.size() != kLongDate) || !all_digits(digits)) {
    store("", stored);
    return is_blank_text(foreign);
  }
  const bool long_year = remove_blanks(picture).size() == kLongDatePicture;
  store(in_national_order(split_date(digits, order), long_year), stored);
  return true;
}

}  // namespace

bool convert_import_field(std::string_view foreign, const FieldDefinition& field,
                          ForeignDates dates, std::span<char> stored) {
  if (field.is_number()) return convert_number(foreign, field.picture, stored);
  if (field.kind == FieldKind::Date) return convert_date(foreign, field.picture, dates, stored);
  convert_text(foreign, field.picture, stored);
  return true;
}

}  // namespace transfer
