#pragma once

#include <string>
#include <string_view>

// Time digits are hhmmsscc: hours, minutes, seconds and hundredths, with leading zeros.

namespace runtime {

std::string now_time_digits();
double seconds_since_midnight();

/// "13:30:05", and ".25" after it when the digits hold hundredths.
std::string time_digits_to_display(std::string_view digits);

enum class ClockKind {
  TwentyFourHours = 0,         ///< "13:30:05"
  TwelveHours = 1,             ///< " 1:30 pm"
  TwelveHoursWithSeconds = 2,  ///< " 1:30:05 pm"
};

/// The time now.
std::string clock_text(ClockKind kind);

/// What a time text shows.
struct TimeFlags {
  bool hours = false;
  bool minutes = false;
  bool seconds = false;
  bool hundredths = false;
  bool am_pm = false;
  bool twelve_hours = false;  ///< 13 shows as 1; 0 stays 0
};

std::string time_text_by_flags(const TimeFlags& flags, std::string_view digits);

}  // namespace runtime
