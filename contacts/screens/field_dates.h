#pragma once

#include <string>
#include <string_view>

#include "contacts/data/fields.h"

// Dates and times as the fields hold them.

namespace contacts {

/// Whether the text is a whole, valid date. A two-digit year first gets `century`, in place.
bool date_complete_valid(std::string& date, std::string_view century);

/// The test of birthdays and anniversaries, whose year may be unknown: a blank text, the first or
/// both of month and day in the country's order, or a whole date. A two-digit year gets "19".
bool month_day_valid(std::string& date);

/// The time now on a twelve-hour clock: " 9", "0", "5" and "am".
std::string current_hour_text();
std::string current_minute_tens();
std::string current_minute_units();
std::string current_am_pm();

/// Puts today's date and the time now into the current scheduled item or activity.
void set_item_to_now(const ItemFields& item);

}  // namespace contacts
