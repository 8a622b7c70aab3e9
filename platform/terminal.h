#pragma once

#include <cstdint>
#include <optional>

#include "platform/host_console.h"
#include "platform/input_decoder.h"
#include "platform/raw_terminal.h"

namespace platform {

/// The console of a real program: the terminal on standard input and output. It is taken over only
/// when the program first draws or asks for a key. Without one, or once it has hung up, this is a
/// plain `HostConsole`.
class Terminal final : public HostConsole {
 public:
  Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void show(std::span<const Cell> cells, Cursor cursor) override;
  void ring_bell() override;
  void collect_input(InputQueue& queue) override;
  void await_input(InputQueue& queue, Wait wait, int milliseconds) override;
  void hand_over() override;
  void distrust_display() override;

 private:
  RawTerminal& raw();

  /// False when nothing came in time, or a signal came first.
  bool read_bytes(InputQueue& queue, int milliseconds);
  void read_input(InputQueue& queue, int milliseconds);

  bool present_;
  std::optional<RawTerminal> raw_;
  std::optional<InputDecoder> decoder_;
  std::int64_t last_look_ms_ = 0;
  int escape_delay_ms_;
};

}  // namespace platform
