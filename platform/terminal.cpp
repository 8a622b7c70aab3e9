#include "platform/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "platform/program.h"
#include "platform/signals.h"

namespace platform {
namespace {

/// How long the rest of a key's sequence may take, once it has begun after its Esc.
constexpr int kSequencePatienceMs = 150;

/// How long the rest of a key may take after an Esc, so how long a lone Esc waits. It is the
/// terminal's to send each key's bytes at once; tmux and GNU screen have their own such wait.
constexpr int kEscapeDelayMs = 25;

/// `ESCDELAY` in milliseconds, as curses programs read it, where it is set and a number.
int escape_delay_ms() {
  const std::string text = environment_text("ESCDELAY");
  const char* const text_end = text.data() + text.size();
  int delay = 0;
  const auto [end, error] = std::from_chars(text.data(), text_end, delay);
  return error == std::errc() && end == text_end && delay >= 0 ? delay : kEscapeDelayMs;
}

/// A work loop may test for a key as often as it likes; the host is asked only this often.
constexpr int kLookIntervalMs = 10;

bool is_ctrl_c(const InputEvent& event) {
  constexpr char kCtrlC = 3;
  const auto* key = std::get_if<Keystroke>(&event);
  return key != nullptr && key->character == kCtrlC;
}

}  // namespace

Terminal::Terminal()
    : present_(isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0),
      escape_delay_ms_(escape_delay_ms()) {}

void Terminal::show(std::span<const Cell> cells, Cursor cursor) {
  if (present_) raw().show(cells, cursor);
}

void Terminal::ring_bell() {
  if (present_) raw().ring_bell();
}

void Terminal::collect_input(InputQueue& queue) {
  if (present_ && monotonic_ms() - last_look_ms_ >= kLookIntervalMs) read_input(queue, 0);
}

void Terminal::await_input(InputQueue& queue, Wait wait, int milliseconds) {
  const bool nobody_is_there = !present_ || (ending_signal() && program_is_ending());
  if (nobody_is_there) return HostConsole::await_input(queue, wait, milliseconds);
  read_input(queue, milliseconds);
}

void Terminal::hand_over() {
  if (raw_) raw_->suspend();
}

void Terminal::distrust_display() {
  if (raw_) raw_->distrust();
}

RawTerminal& Terminal::raw() {
  if (!raw_) decoder_.emplace(raw_.emplace().dialect());
  raw_->resume();
  return *raw_;
}

bool Terminal::read_bytes(InputQueue& queue, int milliseconds) {
  std::array<pollfd, 2> watched{{{STDIN_FILENO, POLLIN}, {signal_alert(), POLLIN}}};
  if (poll(watched.data(), watched.size(), milliseconds) <= 0) return false;
  if (watched[1].revents != 0) clear_signal_alert();
  if (watched[0].revents == 0) return false;

  std::array<char, 4096> bytes{};
  const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (count <= 0) {
    present_ = count < 0 && (errno == EINTR || errno == EAGAIN);
    return false;
  }
  decoder_->feed({bytes.data(), static_cast<std::size_t>(count)}, queue);
  return true;
}

void Terminal::read_input(InputQueue& queue, int milliseconds) {
  const RawTerminal& shown = raw();
  InputQueue arrived;
  for (bool more = read_bytes(arrived, milliseconds); more && decoder_->is_midway();) {
    more =
        read_bytes(arrived, decoder_->holds_lone_escape() ? escape_delay_ms_ : kSequencePatienceMs);
  }
  decoder_->finish(arrived);
  last_look_ms_ = monotonic_ms();
  if (arrived.empty()) return;

  // Keys typed at the notice would change what the user cannot see.
  if (!shown.is_too_small()) {
    queue.insert(queue.end(), arrived.begin(), arrived.end());
  } else if (std::any_of(arrived.begin(), arrived.end(), is_ctrl_c) && !program_is_ending()) {
    fail_program("Cannot show the screen: the terminal is too small");
  }
}

}  // namespace platform
