/*
 * Checks dates as typed and turns the clock's time into the text that the fields hold. The checks
 * take the text by reference and may widen it, so a caller has to store it again whatever the
 * answer. The order of day, month and year comes from date_positions().
 */
#include "contacts/screens/field_dates.h"

#include "contacts/records/current.h"
#include "platform/clock.h"
#include "runtime/text/dates.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace contacts {

using namespace runtime;

namespace {

constexpr std::size_t kPartLength = 2;
constexpr int kNoon = 12;

/// One or both of month and day, in the country's order.
bool yearless_date_valid(std::string_view digits) {
  // The true year is unknown, so a leap year is used to let 29 February pass.
  constexpr int kLeapYear = 2000;
  const int first = leading_integer(digits.substr(0, kPartLength));
  // A lone part is paired with 1, which suits either order: "12" is read as 1 December or as 12
  // January.
  const int second = digits.size() > kPartLength ? leading_integer(digits.substr(kPartLength)) : 1;
  const bool month_first = date_positions().month < date_positions().day;
  const int month = month_first ? first : second;
  const int day = month_first ? second : first;
  return day >= 1 && day <= days_in_month(month, kLeapYear);
}

// Hours 0 and 12 both give "12", and 13 gives " 1"; am_pm_text tells midnight from noon.
std::string hour_text(int hour) {
  return long_to_text(hour % kNoon == 0 ? kNoon : hour % kNoon, 2);
}
std::string tens_text(int minute) { return std::to_string(minute / 10); }
std::string units_text(int minute) { return std::to_string(minute % 10); }
std::string am_pm_text(int hour) { return hour < kNoon ? "am" : "pm"; }

}  // namespace

bool date_complete_valid(std::string& date, std::string_view century) {
  if (trim_right_view(date).size() == kShortDateLength) {
    // Trailing blanks go first, so that the text grows by the century alone. Where the year comes
    // last, "070495" with "19" becomes "07041995".
    date.resize(kShortDateLength);
    date.insert(date_positions().year, century);
  }
  return is_complete_date(date);
}

bool month_day_valid(std::string& date) {
  // This is a view into date, so it must not be used once date_complete_valid has changed the
  // text.
  const std::string_view digits = trim_right_view(date);
  if (digits.empty()) return true;
  if (digits.size() == kPartLength || digits.size() == 2 * kPartLength) {
    return yearless_date_valid(digits);
  }
  return date_complete_valid(date, "19");
}

// Each of these four reads the clock for itself, so calls on either side of 10:00 could pair the
// hour " 9" with the tens "0".
std::string current_hour_text() { return hour_text(platform::local_time().hour); }
std::string current_minute_tens() { return tens_text(platform::local_time().minute); }
std::string current_minute_units() { return units_text(platform::local_time().minute); }
std::string current_am_pm() { return am_pm_text(platform::local_time().hour); }

// At 14:05 the time fields become " 2", "0", "5" and "pm".
void set_item_to_now(const ItemFields& item) {
  // One reading of the clock, so that the fields agree when the minute is just turning.
  const platform::ClockTime now = platform::local_time();
  set_field(item.date, date_text({.year = now.year, .month = now.month, .day = now.day}));
  set_field(item.hour, hour_text(now.hour));
  set_field(item.minute_tens, tens_text(now.minute));
  set_field(item.minute_units, units_text(now.minute));
  set_field(item.am_pm, am_pm_text(now.hour));
}

}  // namespace contacts
