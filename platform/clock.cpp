#include "platform/clock.h"

#include "platform/console.h"

namespace platform {

ClockTime local_time() { return console().local_time(); }

std::int64_t monotonic_ms() { return console().monotonic_ms(); }

void sleep_ms(int milliseconds) {
  if (milliseconds <= 0) return;
  show_screen();
  console().sleep(milliseconds);
}

}  // namespace platform
