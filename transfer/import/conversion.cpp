/*
 * Converts one foreign text into the characters a field stores. convert_import_field picks the way
 * by the field's type: numbers are rounded and set to the right, dates are put into the country's
 * order, and texts get the case their picture asks for. Each way ends in store, which pads with
 * blanks, so no old content is left in the target whether the value is good or not. The decimal
 * separator and the date order come from the national settings, not from the arguments.
 */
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
  // The copy stops at the end of `stored`, which cuts a long value. "AB" in five characters gives
  // back the first two, and the other three become blanks.
  const std::size_t length = value.copy(stored.data(), stored.size());
  std::fill_n(stored.data() + length, stored.size() - length, ' ');
  return stored.first(length);
}

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> split_at(char separator, std::string_view text) {
  // Without a separator the whole text comes first and the second part is empty. Both uses of min
  // keep substr from being asked to start behind the end.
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
  // Only the value's own characters go through the picture, not the blanks behind it.
  std::span<char> text = store(foreign, stored);
  std::replace(text.begin(), text.end(), '\0', ' ');  // a zero would end the stored text
  while (!text.empty() && !picture.empty() && picture.front() != ' ') {
    // Taking a run also shortens `picture`, which is what brings the loop to its end. A run of
    // three U turns "abcde" into "ABCde"; characters beyond the picture stay as they are.
    const PictureRun run = take_picture_run(picture);
    const std::size_t count = std::min<std::size_t>(run.count, text.size());
    apply_case(run.character, text.first(count));
    text = text.subspan(count);
  }
}

// Numbers

struct NumberShape {
  // All characters of the number, with the separator and the decimals.
  int width = 0;
  int decimals = 0;
};

// Only the first run is expanded to its count; the characters left behind it count as one each.
// The run has to be taken first, since that shortens the part whose size is then added.
int positions_of(std::string_view picture_part) {
  if (picture_part.empty()) return 0;
  const int leading = take_picture_run(picture_part).count;
  return leading + static_cast<int>(picture_part.size());
}

// Five places before the separator and two after it give a width of 5 + 1 + 2 = 8 with 2 decimals.
// A picture without a separator has no decimals and no place for one.
NumberShape measure(std::string_view picture) {
  const auto [whole, fraction] = split_at(decimal_separator(), up_to_blank(picture));
  const bool has_separator = whole.size() < up_to_blank(picture).size();
  const int decimals = positions_of(fraction);
  return {positions_of(whole) + (has_separator ? 1 : 0) + decimals, decimals};
}

/// The number with just so many decimals, or nothing when the text is no number.
std::optional<std::string> read_number(std::string_view foreign, int decimals) {
  const std::string number = remove_blanks(foreign);
  std::string_view digits = number;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);

  const auto [whole, fraction] = split_at(decimal_separator(), digits);
  // A stray character before the separator rules the text out at once, so the exponent case below
  // is reached only through the fraction.
  if (!all_digits(whole)) return std::nullopt;
  if (all_digits(fraction)) {
    // Digit for digit, since a real would change a long account number.
    return round_decimal_text(text_concat_list({negative ? "-" : "", whole, ".", fraction}),
                              decimals);
  }
  // The separator may be followed by an exponent.
  const double value = text_to_real(number);
  // Zero is taken as a sign that the text could not be read. Zeros written in plain digits have
  // already been dealt with above.
  if (value == 0) return std::nullopt;
  return real_to_text(value, 1, decimals);
}

// With a width of 8, "12.50" gets three blanks in front. The clamp gives none for a number wider
// than the width, and never more than `stored` can hold.
void store_number(std::string_view number, int width, std::span<char> stored) {
  const auto blanks = std::clamp<std::ptrdiff_t>(width - std::ssize(number), 0, std::ssize(stored));
  std::fill_n(stored.data(), blanks, ' ');
  store(number, stored.subspan(blanks));
}

bool convert_number(std::string_view foreign, std::string_view picture, std::span<char> stored) {
  const NumberShape shape = measure(picture);
  const std::optional<std::string> number = read_number(foreign, shape.decimals);
  // A number too wide for the picture is a mismatch and not cut, since losing digits would change
  // its value.
  const bool fits = number && std::ssize(*number) <= shape.width;
  store_number(fits ? *number : round_decimal_text("0", shape.decimals), shape.width, stored);
  // A blank text also stores zero, but it does not count as a mismatch.
  return fits || is_blank_text(foreign);
}

// Dates

constexpr std::size_t kPartLength = 2;
constexpr std::size_t kLongDate = 8;
constexpr std::size_t kLongDatePicture = std::string_view("##/##/####").size();
constexpr std::string_view kAssumedCentury = "19";

/// A birthday may be kept as its month and day alone, or its first part alone.
bool is_date_length(std::size_t digits) {
  return digits == kPartLength || digits == 2 * kPartLength || digits == 3 * kPartLength ||
         digits == kLongDate;
}

// The parts are views into the foreign text, and those that the date lacks are empty.
struct DateDigits {
  std::string_view day;
  std::string_view month;
  std::string_view year;
};

/// Without a year, the order names the parts that stand in front of it; a lone part is the first.
DateDigits split_date(std::string_view digits, ForeignDates order) {
  using enum ForeignDates;
  const bool year_leads = order == YearDayMonth || order == YearMonthDay;
  const bool day_leads = order == DayMonthYear || order == YearDayMonth;
  // Eight digits leave four for the year, six leave two, and four or two leave none.
  const std::size_t year_length =
      digits.size() > 2 * kPartLength ? digits.size() - 2 * kPartLength : 0;
  const std::string_view year =
      year_length == 0 ? "" : digits.substr(year_leads ? 0 : 2 * kPartLength, year_length);
  // For "19851231" as YearMonthDay the year takes "1985" and the parts are "1231", so the month is
  // 12 and the day 31. Without a year the parts start at 0 in every order.
  const std::string_view parts = digits.substr(year_leads ? year_length : 0, 2 * kPartLength);
  const std::string_view first = parts.substr(0, kPartLength);
  const std::string_view second = parts.substr(std::min(kPartLength, parts.size()));
  return day_leads ? DateDigits{first, second, year} : DateDigits{second, first, year};
}

// The last day of 1985 in day, month, year order becomes "31121985" with a long year and "311285"
// with a short one. A year of two digits gets the assumed century, and a missing year gets none.
std::string in_national_order(const DateDigits& date, bool long_year) {
  std::string_view century;
  std::string_view year = date.year;
  if (year.size() > kPartLength) {
    century = year.substr(0, kPartLength);
    year.remove_prefix(kPartLength);
  } else if (!year.empty()) {
    century = kAssumedCentury;
  }
  if (!long_year) century = {};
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
  // One character more than the longest date is kept, so that "198512310" fails the length check
  // instead of passing as its first eight digits. What follows a blank in that place is ignored.
  const std::string_view digits = trim_right_view(foreign.substr(0, kLongDate + 1));
  if (!is_date_length(digits.size()) || !all_digits(digits)) {
    store("", stored);
    return is_blank_text(foreign);
  }
  // Only a picture as long as one with a four-digit year keeps the century.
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
