#include "runtime/text/dates.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/clock.h"
#include "platform/state.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/profile.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr int kNameWidth = 9;
constexpr int kLongDateWidth = 30;
constexpr int kFebruary = 2;
constexpr int kDecember = 12;
constexpr int kCommonYear = 1;

constexpr std::string_view kInvalidName = "Invalid";
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

struct Century {
  std::string digits = zero_padded(platform::local_time().year / 100, 2);
};

template <std::size_t Count>
std::string name_of(int number, const std::array<std::string_view, Count>& names) {
  const bool known = number >= 1 && number <= static_cast<int>(Count);
  return pad_to_width(known ? names[number - 1] : kInvalidName, kNameWidth);
}

/// Without the blanks that a field leaves after a short year, and with a century if it lacks one.
std::string completed(std::string_view date) {
  std::string text(date.substr(0, kDateLength));
  if (text_profile().date_blanks_are_zeros) {
    while (text.size() > kShortDateLength && text.back() == ' ') text.pop_back();
  } else {
    text.resize(std::min(text.find(' ', kShortDateLength), text.size()));
  }
  if (text.size() <= kShortDateLength) {
    text.resize(kShortDateLength, ' ');
    text.insert(date_positions().year, current_century());
  }
  return text;
}

Date today() {
  const platform::ClockTime now = platform::local_time();
  return {.year = now.year, .month = now.month, .day = now.day};
}

std::pair<Date, Date> in_order(DayNumber a, DayNumber b) {
  return {serial_to_ymd(std::min(a, b)), serial_to_ymd(std::max(a, b))};
}

/// The 29 Februaries that lie before a date, counted from the year 1.
int leap_days_before(const Date& date) {
  const int last_year = date.month > kFebruary ? date.year : date.year - 1;
  return last_year / 4 - last_year / 100 + last_year / 400;
}

}  // namespace

void init_date_module() {
  country();
  current_century();
}

DatePositions date_positions() {
  switch (country().date_order) {
    case platform::DateOrder::DayMonthYear: return {.day = 0, .month = 2, .year = 4};
    case platform::DateOrder::YearMonthDay: return {.day = 6, .month = 4, .year = 0};
    default: return {.day = 2, .month = 0, .year = 4};
  }
}

const std::string& current_century() { return platform::program_state<Century>().digits; }

int days_in_month(int month, int year) {
  constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > kDecember) return 0;
  return kDays[month - 1] + (month == kFebruary && is_leap_year(year) ? 1 : 0);
}

Date date_parts(std::string_view date) {
  const std::string text = completed(date);
  const auto part = [&text](int position, int width, bool blanks_are_zeros) {
    std::string digits = text_copy_sub(text, position, width);
    if (blanks_are_zeros) std::replace(digits.begin(), digits.end(), ' ', '0');
    return leading_integer(digits);
  };
  const DatePositions at = date_positions();
  const bool zeros = text_profile().date_blanks_are_zeros;
  // Both libraries must give a blank date the same key: it lies in the century's first year.
  return {.year = part(at.year, 4, true),
          .month = part(at.month, 2, zeros),
          .day = part(at.day, 2, zeros)};
}

std::string date_text(const Date& date) {
  const DatePositions at = date_positions();
  std::string text(kDateLength, '0');
  zero_padded(date.year, 4).copy(&text[at.year], 4);
  zero_padded(date.month, 2).copy(&text[at.month], 2);
  zero_padded(date.day, 2).copy(&text[at.day], 2);
  return text;
}

bool is_valid_date(std::string_view date) {
  const Date parts = date_parts(date);
  return parts.day >= 1 && parts.day <= days_in_month(parts.month, parts.year);
}

bool is_complete_date(std::string_view date) {
  return date.size() == kDateLength && has_no_blank(date) && is_valid_date(date);
}

std::string today_date() { return date_text(today()); }

DayNumber today_serial() { return ymd_to_serial(today()); }

DayNumber ymd_to_serial(const Date& date) {
  // trunc(month * 30.57) + trunc(year * 365.25 - 395.25), free of rounding errors.
  const std::int64_t months = date.month * std::int64_t{3057} / 100;
  const std::int64_t years = (date.year * std::int64_t{1461} - 1581) / 4;
  const int short_february = date.month <= kFebruary ? 0 : is_leap_year(date.year) ? 1 : 2;
  return static_cast<DayNumber>(years + months + (date.day == 0 ? 1 : date.day) - short_february);
}

DayNumber date_to_serial(std::string_view date) { return ymd_to_serial(date_parts(date)); }

Date serial_to_ymd(DayNumber serial) {
  constexpr DayNumber kFarthest = 99'999'999;
  serial = std::clamp(serial, -kFarthest, kFarthest);

  Date date{.year = static_cast<int>(serial / 365.25) - 1, .month = 1, .day = 1};
  while (ymd_to_serial({date.year, kDecember, 31}) < serial) ++date.year;
  while (date.month < kDecember && ymd_to_serial({date.year, date.month + 1, 1}) <= serial) {
    ++date.month;
  }
  date.day += std::max(serial - ymd_to_serial(date), 0);
  return date;
}

std::string serial_to_date(DayNumber serial) { return date_text(serial_to_ymd(serial)); }

int serial_weekday(DayNumber serial) {
  // Outside 1901 to 2100 the numbers that name no date would shift the week.
  const auto unused_before = [](int year) { return (year - 1) / 100 - (year - 1) / 400; };
  const std::int64_t shift = unused_before(serial_year(serial)) - unused_before(2000);
  return static_cast<int>((serial - shift - 1) % 7) + 1;
}

std::string day_name(DayNumber serial) { return name_of(serial_weekday(serial), kDayNames); }

std::string month_name(DayNumber serial) { return name_of(serial_month(serial), kMonthNames); }

std::string date_to_display(std::string_view date) {
  const char separator = text_profile().national_date_display ? country().date_separator : '/';
  const std::size_t first_width = date_positions().year == 0 ? 4 : 2;
  std::string text = fit_to_width(date, kDateLength);
  text.insert(first_width + 2, 1, separator);
  text.insert(first_width, 1, separator);
  return text;
}

std::string long_date_text(std::string_view date) {
  const DayNumber serial = date_to_serial(date);
  const Date parts = serial_to_ymd(serial);
  return pad_to_width(trim_right(day_name(serial)) + ", " + trim_right(month_name(serial)) + ' ' +
                          long_to_text(parts.day, 2) + ", " + long_to_text(parts.year, 4) + '.',
                      kLongDateWidth);
}

std::string date_key_ascending(std::string_view date) {
  constexpr int kDigits = 6;
  const std::string number = long_to_text(date_to_serial(date), kDigits);
  return pad_to_width(text_profile().date_keys_start_left ? trim_left_view(number) : number,
                      kDateLength);
}

std::string date_key_descending(std::string_view date) {
  constexpr DayNumber kAllNines = 99'999'999;
  return long_to_text(kAllNines - date_to_serial(date), kDateLength);
}

DateSpan date_difference(DayNumber a, DayNumber b) {
  const auto [from, to] = in_order(a, b);
  int months = (to.year - from.year) * 12 + to.month - from.month;
  int days = to.day - from.day;
  if (days < 0) {
    const int borrowed = days_in_month(to.month == 1 ? kDecember : to.month - 1, kCommonYear);
    days = to.day + std::max(borrowed - from.day, 0);
    --months;
  }
  return {.years = months / 12, .months = months % 12, .days = days};
}

std::string date_difference_days_text(DayNumber a, DayNumber b) {
  return long_to_text(date_difference(a, b).days, 2);
}

std::string date_difference_months_text(DayNumber a, DayNumber b) {
  return long_to_text(date_difference(a, b).months, 2);
}

std::string date_difference_years_text(DayNumber a, DayNumber b) {
  return long_to_text(date_difference(a, b).years, 4);
}

int count_leap_days(DayNumber a, DayNumber b) {
  const auto [from, to] = in_order(a, b);
  return leap_days_before(to) - leap_days_before(from);
}

}  // namespace runtime
