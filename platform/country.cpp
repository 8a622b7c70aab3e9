/*
 * Chooses how dates, times and numbers are written by looking up the number in the environment
 * variable `KVCOUNTRY` in a fixed table. The variable is read afresh at each call and nothing is
 * cached, so the caller gets its own copy of the matching row. An unknown value leaves through
 * `fail_program` instead of returning a row.
 */
#include "platform/country.h"

#include <array>
#include <string>

#include "platform/environment.h"
#include "platform/program.h"
#include "platform/whole_number.h"

namespace platform {
namespace {

using enum DateOrder;

// Separators: thousands, decimal, date, time.
constexpr std::array kCountries{
    Country{1, MonthDayYear, ',', '.', '/', ':'},    // United States
    Country{2, YearMonthDay, ' ', ',', '-', ':'},    // French Canada
    Country{3, DayMonthYear, ',', '.', '/', ':'},    // Latin America
    Country{31, DayMonthYear, '.', ',', '-', ':'},   // Netherlands
    Country{32, DayMonthYear, '.', ',', '/', ':'},   // Belgium
    Country{33, DayMonthYear, ' ', ',', '.', ':'},   // France
    Country{34, DayMonthYear, '.', ',', '/', ':'},   // Spain
    Country{39, DayMonthYear, '.', ',', '/', '.'},   // Italy
    Country{41, DayMonthYear, '\'', '.', '.', ':'},  // Switzerland
    Country{44, DayMonthYear, ',', '.', '/', ':'},   // United Kingdom
    Country{45, DayMonthYear, '.', ',', '-', '.'},   // Denmark
    Country{46, YearMonthDay, ' ', ',', '-', '.'},   // Sweden
    Country{47, DayMonthYear, '.', ',', '.', ':'},   // Norway
    Country{49, DayMonthYear, '.', ',', '.', ':'},   // Germany
    Country{55, DayMonthYear, '.', ',', '/', ':'},   // Brazil
    Country{61, DayMonthYear, ',', '.', '/', ':'},   // Australia
    Country{81, YearMonthDay, ',', '.', '/', ':'},   // Japan
    Country{351, DayMonthYear, '.', ',', '-', ':'},  // Portugal
    Country{358, DayMonthYear, ' ', ',', '.', '.'},  // Finland
};

}  // namespace

Country country() {
  const std::string setting = environment_text("KVCOUNTRY");
  // The default is whatever row comes first, so country 1 has to stay at the front of the table.
  if (setting.empty()) return kCountries.front();

  const std::optional<int> code = whole_number<int>(setting);
  std::string known_codes;
  for (const Country& known : kCountries) {
    // An empty `code` equals no row's number, so text that is not a number ends as an unknown code
    // does. "49" stops at Germany: '.' in dates, ':' in times.
    if (known.code == code) return known;
    known_codes += ' ' + std::to_string(known.code);
  }
  fail_program("KVCOUNTRY=" + setting + " is not one of the country codes" + known_codes);
}

}  // namespace platform
