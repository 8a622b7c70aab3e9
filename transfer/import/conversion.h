#pragma once

#include <span>
#include <string_view>

#include "transfer/definition/definition.h"

// Turns a foreign text into what a field stores.

namespace transfer {

/// The order of a foreign date's digits. The values are what the user types to choose one.
enum class ForeignDates : char {
  DayMonthYear = '1',
  MonthDayYear = '2',
  YearDayMonth = '3',
  YearMonthDay = '4',
};

/// Fills all of `stored`, which is as wide as the field: a value is cut, or followed by blanks.
/// False for a type mismatch, which leaves a number zero and a date blank.
bool convert_import_field(std::string_view foreign, const FieldDefinition& field,
                          ForeignDates dates, std::span<char> stored);

}  // namespace transfer
