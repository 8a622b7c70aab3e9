#pragma once

namespace platform {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

/// How a country writes dates, times and numbers.
struct Country {
  int code = 1;
  DateOrder date_order = DateOrder::MonthDayYear;
  char thousands_separator = ',';
  char decimal_separator = '.';
  char date_separator = '/';
  char time_separator = ':';
};

/// The country whose DOS code is in `KVCOUNTRY`; country 1 when that is not set. The host's locale
/// is never asked: stored dates are in the country's order, and the files do not record it. For
/// the same reason a code that is not known ends the program.
Country country();

}  // namespace platform
