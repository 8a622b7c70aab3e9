#include "platform/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/program.h"
#include "platform/signals.h"

namespace platform {
namespace {

/// How long the rest of a sequence may take. After a lone Esc this is what the user waits at
/// most: the terminal's answer to a question asked meanwhile usually ends the wait sooner.
constexpr int kEscapePatienceMs = 25;
constexpr int kSequencePatienceMs = 150;

/// Asks for the terminal's attributes. A terminal sends each key's bytes at once and answers in
/// turn, so an answer that follows an Esc says that no more of the key is on its way. The answer
/// is no key, so the decoder drops it, even when it comes after the patience has run out.
constexpr std::string_view kAttributeQuestion = "\x1B[c";

/// How long an answer may still take once the program ends or hands the terminal to a child.
constexpr int kLateAnswerPatienceMs = 200;

/// A work loop may test for a key as often as it likes; the host is asked only this often.
constexpr int kLookIntervalMs = 10;

bool is_ctrl_c(const InputEvent& event) {
  constexpr char kCtrlC = 3;
  const auto* key = std::get_if<Keystroke>(&event);
  return key != nullptr && key->character == kCtrlC;
}

}  // namespace

Terminal::Terminal() : present_(isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) {}

Terminal::~Terminal() { take_late_answers(); }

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
  take_late_answers();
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
  bool has_asked = false;
  for (bool more = read_bytes(arrived, milliseconds); more && !decoder_->unfinished().empty();) {
    const bool is_lone_escape = decoder_->unfinished().size() == 1;
    if (is_lone_escape && !std::exchange(has_asked, true)) {
      raw_->ask(kAttributeQuestion);
      ++questions_;
    }
    more = read_bytes(arrived, is_lone_escape ? kEscapePatienceMs : kSequencePatienceMs);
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

void Terminal::take_late_answers() {
  if (!decoder_ || !present_) return;
  const std::int64_t end = monotonic_ms() + kLateAnswerPatienceMs;
  InputQueue dropped;
  for (std::int64_t left = kLateAnswerPatienceMs;
       present_ && decoder_->answers() < questions_ && left > 0; left = end - monotonic_ms()) {
    read_bytes(dropped, static_cast<int>(left));
  }
  decoder_->finish(dropped);
  questions_ = decoder_->answers();  // one later still is the child's or the shell's
}

}  // namespace platform
