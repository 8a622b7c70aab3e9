#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/program.h"

namespace platform {
namespace {

constexpr std::array kEndingSignals{SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

/// These get a handler instead of being ignored, which a child would inherit.
constexpr std::array kHarmlessSignals{SIGPIPE, SIGXFSZ, SIGCHLD};

/// Signals belong to the process, not to one run of a program, so this is no `program_state`.
struct Signals {
  std::atomic<int> ending = 0;
  std::atomic<bool> interrupts_heeded = true;
  std::atomic<bool> resized = false;
  std::atomic<bool> continued = false;
  std::atomic<void (*)()> last_aid = nullptr;
  std::atomic<void (*)()> before_stop = nullptr;
  std::atomic<void (*)()> after_stop = nullptr;
  std::array<int, 2> alert_pipe{-1, -1};
  std::array<struct sigaction, NSIG> former{};
};
constinit Signals signals;

void raise_alert(int /*signal*/) {
  const int interrupted_errno = errno;
  std::ignore = write(signals.alert_pipe[1], "!", 1);
  errno = interrupted_errno;
}

void note_ending(int signal) {
  const bool is_interrupt = signal == SIGINT || signal == SIGQUIT;
  if (is_interrupt && !signals.interrupts_heeded) return;
  signals.ending = signal;
  raise_alert(signal);
}

void note_resize(int signal) {
  signals.resized = true;
  raise_alert(signal);
}

/// Stops the program the way the signal would have, between putting the terminal back and taking
/// it again. The signal is blocked while its handler runs, so it is let through to stop here.
///
/// SIGTTOU is blocked meanwhile: once the rest of the job has stopped, its shell may take the
/// terminal before this has put it back, and SIGTTOU would then stop the program inside the
/// handler. A continue would end that stop and only reach the stop below.
void stop_here(int signal) {
  const int interrupted_errno = errno;
  sigset_t terminal_output;
  sigemptyset(&terminal_output);
  sigaddset(&terminal_output, SIGTTOU);
  sigset_t former_mask;
  sigprocmask(SIG_BLOCK, &terminal_output, &former_mask);
  if (const auto before = signals.before_stop.load()) before();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigaction(signal, &action, nullptr);
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, signal);
  raise(signal);
  sigprocmask(SIG_UNBLOCK, &stopping, nullptr);
  // Here the program has been continued.
  action.sa_handler = stop_here;
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  sigaction(signal, &action, nullptr);
  if (const auto after = signals.after_stop.load()) after();
  sigprocmask(SIG_SETMASK, &former_mask, nullptr);
  signals.continued = true;
  raise_alert(signal);
  errno = interrupted_errno;
}

void report_crash(int signal) {
  if (const auto last_aid = signals.last_aid.exchange(nullptr)) last_aid();
  constexpr std::string_view kReport = "Internal error: the program has crashed\n";
  std::ignore = write(STDERR_FILENO, kReport.data(), kReport.size());
  sigaction(signal, &signals.former[signal], nullptr);
  raise(signal);
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  sigaction(signal, &action, &signals.former[signal]);
}

/// Without a stack of its own, the handler could not run after a stack overflow.
void provide_handler_stack() {
  static std::array<char, 64 * 1024> memory;
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  if ((stack.ss_flags & SS_DISABLE) == 0) return;
  stack = {.ss_sp = memory.data(), .ss_size = memory.size()};
  sigaltstack(&stack, nullptr);
}

bool is_ignored(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler == SIG_IGN;
}

}  // namespace

void watch_signals() {
  if (signal_alert() >= 0 || pipe2(signals.alert_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  provide_handler_stack();
  for (const int signal : kEndingSignals) {
    if (!is_ignored(signal)) handle(signal, note_ending);  // as under nohup
  }
  for (const int signal : kCrashSignals) handle(signal, report_crash);
  for (const int signal : kHarmlessSignals) handle(signal, raise_alert);
  handle(SIGWINCH, note_resize);
  if (!is_ignored(SIGTSTP)) handle(SIGTSTP, stop_here);
}

void stop_watching_signals() {
  for (const int signal : kEndingSignals) {
    if (!is_ignored(signal)) sigaction(signal, &signals.former[signal], nullptr);
  }
  if (!is_ignored(SIGTSTP)) sigaction(SIGTSTP, &signals.former[SIGTSTP], nullptr);
}

void on_crash(void (*last_aid)()) { signals.last_aid = last_aid; }

void on_stop(void (*before)(), void (*after)()) {
  signals.before_stop = before;
  signals.after_stop = after;
}

bool take_continue_signal() { return signals.continued.exchange(false); }

std::optional<int> ending_signal() {
  const int signal = signals.ending;
  if (signal == 0) return std::nullopt;
  return signal;
}

void end_if_signalled() {
  const std::optional<int> signal = ending_signal();
  if (!signal || program_is_ending()) return;
  fail_program(std::string("Ended by a signal: ") + strsignal(*signal));
}

void heed_interrupts(bool heeded) { signals.interrupts_heeded = heeded; }

bool take_resize_signal() { return signals.resized.exchange(false); }

int signal_alert() { return signals.alert_pipe[0]; }

void clear_signal_alert() {
  std::array<char, 64> alerts{};
  while (read(signal_alert(), alerts.data(), alerts.size()) > 0) continue;
}

}  // namespace platform
