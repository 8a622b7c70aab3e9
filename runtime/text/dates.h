#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A date text is eight digits in the country's order: MMDDYYYY, DDMMYYYY or YYYYMMDD. One with a
// two-digit year lies in the century in which the program started. Nothing here fails: a text that
// is no date gives whatever its digits come to.

namespace runtime {

/// A count of days; 1 January 2000 is 730135. Stored keys depend on it, so it keeps one flaw: a
/// number that names no date follows the years 1800, 1900, 2100 and their like.
using DayNumber = std::int32_t;

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const Date&) const = default;
};

/// Where the parts of a date text begin, counted from 0.
struct DatePositions {
  int day;
  int month;
  int year;
};

inline constexpr int kDateLength = 8;
inline constexpr int kShortDateLength = 6;  ///< without the century

/// Reads the country and notes the century. Without this call that happens at the first need.
void init_date_module();

DatePositions date_positions();

/// The first two digits of the year in which the program started.
const std::string& current_century();

constexpr bool is_leap_year(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

/// 0 for a month outside 1 to 12.
int days_in_month(int month, int year);

/// Between a date text and its parts.
Date date_parts(std::string_view date);
std::string date_text(const Date& date);

bool is_valid_date(std::string_view date);

/// Valid, and eight characters without a blank.
bool is_complete_date(std::string_view date);

std::string today_date();
DayNumber today_serial();

/// A day of 0 counts as 1.
DayNumber ymd_to_serial(const Date& date);
DayNumber date_to_serial(std::string_view date);

/// The inverses. A number that names no date gives the 1 January after it.
Date serial_to_ymd(DayNumber serial);
std::string serial_to_date(DayNumber serial);

inline int serial_day(DayNumber serial) { return serial_to_ymd(serial).day; }
inline int serial_month(DayNumber serial) { return serial_to_ymd(serial).month; }
inline int serial_year(DayNumber serial) { return serial_to_ymd(serial).year; }

/// 1 for Sunday to 7 for Saturday.
int serial_weekday(DayNumber serial);

/// Nine characters, filled up with blanks.
std::string day_name(DayNumber serial);
std::string month_name(DayNumber serial);

/// "12/31/1999", the parts in their stored order.
std::string date_to_display(std::string_view date);

/// "Saturday, January  1, 2000." in 30 characters.
std::string long_date_text(std::string_view date);

/// Index keys of eight characters that sort oldest first ("730135  ") and newest first.
std::string date_key_ascending(std::string_view date);
std::string date_key_descending(std::string_view date);

struct DateSpan {
  int years = 0;
  int months = 0;
  int days = 0;

  bool operator==(const DateSpan&) const = default;
};

/// The time between two days, in either order. February always counts as 28 days.
DateSpan date_difference(DayNumber a, DayNumber b);

/// Its parts, 2, 2 and 4 wide.
std::string date_difference_days_text(DayNumber a, DayNumber b);
std::string date_difference_months_text(DayNumber a, DayNumber b);
std::string date_difference_years_text(DayNumber a, DayNumber b);

/// The 29 Februaries from the earlier day up to, but without, the later.
int count_leap_days(DayNumber a, DayNumber b);

}  // namespace runtime
