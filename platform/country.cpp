#include "platform/country.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/environment.h"
#include "platform/program.h"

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
  if (setting.empty()) return kCountries.front();

  int code = 0;
  const char* const end = setting.data() + setting.size();
  const bool is_number = std::from_chars(setting.data(), end, code).ptr == end;
  std::string known_codes;
  for (const Country& known : kCountries) {
    if (is_number && known.code == code) return known;
    known_codes += ' ' + std::to_string(known.code);
  }
  fail_program("KVCOUNTRY=" + setting + " is not one of the country codes" + known_codes);
}

}  // namespace platform
