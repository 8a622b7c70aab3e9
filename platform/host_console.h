#pragma once

#include "platform/console.h"

namespace platform {

/// The host's clock and no terminal: nothing is shown, and a wait for a key fails the program.
class HostConsole : public Console {
 public:
  void show(std::span<const Cell> /*cells*/, Cursor /*cursor*/) override {}
  void ring_bell() override {}
  void collect_input(InputQueue& /*queue*/) override {}
  void await_input(InputQueue& queue, Wait wait, int milliseconds) override;
  void sleep(int milliseconds) override;
  ClockTime local_time() override;
  std::int64_t monotonic_ms() override;
};

}  // namespace platform
