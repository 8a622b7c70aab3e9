#pragma once

#include <optional>

#include "runtime/text/dates.h"

namespace contacts {

/// Shows the month of `day` and lets the user move about. Gives the day chosen with Enter, or
/// nothing after any other key that is not a move. It changes no record.
std::optional<runtime::DayNumber> calendar_popup(runtime::DayNumber day);

}  // namespace contacts
