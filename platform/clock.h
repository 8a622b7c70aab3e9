#pragma once

#include <cstdint>

#include "platform/date_time.h"

namespace platform {

/// What the DOS clock says.
struct ClockTime : DateTime {
  int hundredths = 0;
};

ClockTime local_time();

/// Milliseconds on a clock that is never set.
std::int64_t monotonic_ms();

/// Shows the screen and sleeps. Keys do not end the sleep, and stay in line.
void sleep_ms(int milliseconds);

}  // namespace platform
