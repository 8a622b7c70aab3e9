#include "platform/host_console.h"

#include <poll.h>

#include <algorithm>
#include <ctime>

#include "platform/program.h"
#include "platform/signals.h"

namespace platform {

void HostConsole::await_input(InputQueue& /*queue*/, Wait wait, int milliseconds) {
  if (wait == Wait::ForKey) fail_program("Cannot wait for a key: there is no terminal");
  sleep(milliseconds);
}

void HostConsole::sleep(int milliseconds) {
  const std::int64_t end = monotonic_ms() + milliseconds;
  for (std::int64_t left = milliseconds; left > 0 && !ending_signal();) {
    pollfd alert{.fd = signal_alert(), .events = POLLIN};
    if (poll(&alert, 1, static_cast<int>(left)) > 0) clear_signal_alert();
    left = end - monotonic_ms();
  }
}

ClockTime HostConsole::local_time() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
           std::min(local.tm_sec, 59)},
          static_cast<int>(now.tv_nsec / 10'000'000)};
}

std::int64_t HostConsole::monotonic_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace platform
