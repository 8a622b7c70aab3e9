#include "runtime/text/times.h"

#include <cstddef>

#include "platform/clock.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/profile.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr int kNoon = 12;

enum Place : std::size_t { Hours = 0, Minutes = 2, Seconds = 4, Hundredths = 6 };

std::string part(std::string_view digits, Place place) { return text_copy_sub(digits, place, 2); }

}  // namespace

std::string now_time_digits() {
  const platform::ClockTime now = platform::local_time();
  return zero_padded(now.hour, 2) + zero_padded(now.minute, 2) + zero_padded(now.second, 2) +
         zero_padded(now.hundredths, 2);
}

double seconds_since_midnight() {
  const platform::ClockTime now = platform::local_time();
  return (now.hour * 60 + now.minute) * 60 + now.second + now.hundredths / 100.0;
}

std::string time_digits_to_display(std::string_view digits) {
  const TimeFlags rest{.minutes = true, .seconds = true, .hundredths = digits.size() > Hundredths};
  return part(digits, Hours) + time_text_by_flags(rest, digits);
}

std::string clock_text(ClockKind kind) {
  const bool twelve_hours = kind != ClockKind::TwentyFourHours;
  const std::string digits = now_time_digits();
  std::string text = time_text_by_flags({.hours = true,
                                         .minutes = true,
                                         .seconds = kind != ClockKind::TwelveHours,
                                         .am_pm = twelve_hours,
                                         .twelve_hours = twelve_hours},
                                        digits);
  if (twelve_hours && part(digits, Hours) == "00") {
    text.replace(Hours, 2, long_to_text(text_profile().midnight_hour, 2));
  }
  return text;
}

std::string time_text_by_flags(const TimeFlags& flags, std::string_view digits) {
  const int hour = leading_integer(part(digits, Hours));
  const int shown_hour = flags.twelve_hours && hour > kNoon ? hour - kNoon : hour;
  std::string text;
  if (flags.hours) text += long_to_text(shown_hour, 2);
  if (flags.minutes) text += country().time_separator + part(digits, Minutes);
  if (flags.seconds) text += country().time_separator + part(digits, Seconds);
  if (flags.hundredths) text += decimal_separator() + part(digits, Hundredths);
  if (flags.am_pm) text += hour >= kNoon ? " pm" : " am";
  return text;
}

}  // namespace runtime
