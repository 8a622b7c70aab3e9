/*
 * Plays keys to a program on a pseudo-terminal and clocks its answers. The constructor forks and
 * execs; step and finish type, then receive gathers output in received_ until a word turns up or
 * the terminal closes. finish comes last, since it reaps the process whose clock idle_load reads.
 */
#include "bench/terminal_run.h"

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace bench {
namespace {

constexpr double kPatienceSeconds = 120;
constexpr int kPollMs = 50;

double processor_seconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("cannot read a process's clock");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace

TerminalRun::TerminalRun(std::vector<std::string> command) : name_(command.front()) {
  const winsize size{.ws_row = 25, .ws_col = 80};
  process_ = forkpty(&terminal_, nullptr, nullptr, &size);
  if (process_ < 0) throw std::runtime_error("cannot open a terminal");
  // The parent leaves here; the rest runs in the child, where forkpty gave 0.
  if (process_ > 0) return;

  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  setenv("TERM", "xterm-256color", 1);
  execvp(arguments.front(), arguments.data());
  // Reached only if execvp failed; _exit won't flush stdio buffers copied from the parent.
  _exit(EXIT_FAILURE);
}

TerminalRun::~TerminalRun() {
  // 0 after finish, and kill with 0 would signal the caller's own process group.
  if (process_ > 0) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
  close(terminal_);
}

double TerminalRun::step(std::string_view keys, std::string_view word) {
  const double start = seconds_since_start();
  type(keys);
  // Output piles up across reads, so a word split between two is still found. Without keys nothing
  // is cleared, and a word already received counts at once.
  while (received_.find(word) == std::string::npos) {
    if (!receive(kPollMs) || seconds_since_start() > start + kPatienceSeconds) {
      throw std::runtime_error(name_ + " did not show \"" + std::string(word) + '"');
    }
  }
  return seconds_since_start() - start;
}

Cost TerminalRun::finish(std::string_view keys) {
  const double start = seconds_since_start();
  type(keys);
  while (receive(kPollMs)) {
    if (seconds_since_start() > start + kPatienceSeconds) {
      throw std::runtime_error(name_ + " did not end");
    }
  }
  int status = 0;
  rusage usage{};
  // The 0 left behind keeps the destructor off an id already reaped.
  wait4(std::exchange(process_, 0), &status, 0, &usage);
  if (status != 0) throw std::runtime_error(name_ + " failed");
  // Linux counts ru_maxrss in kilobytes: 20480 gives 20 MB.
  return {seconds_since_start(), static_cast<double>(usage.ru_maxrss) / 1024};
}

double TerminalRun::seconds_since_start() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double TerminalRun::idle_load(double seconds) {
  const double start = seconds_since_start();
  const double used_before = processor_seconds(process_);
  while (seconds_since_start() < start + seconds) {
    // Reading goes on meanwhile, or a full terminal could block the program and make it look idle.
    if (!receive(kPollMs)) throw std::runtime_error(name_ + " ended by itself");
  }
  return (processor_seconds(process_) - used_before) / (seconds_since_start() - start);
}

void TerminalRun::type(std::string_view keys) {
  if (keys.empty()) return;
  received_.clear();
  if (write(terminal_, keys.data(), keys.size()) != std::ssize(keys)) {
    throw std::runtime_error(name_ + " takes no keys");
  }
}

bool TerminalRun::receive(int milliseconds) {
  pollfd watched{.fd = terminal_, .events = POLLIN};
  // A timeout is no end: true may come without new output.
  if (poll(&watched, 1, milliseconds) <= 0) return true;
  std::array<char, 4096> bytes{};
  const ssize_t count = read(terminal_, bytes.data(), bytes.size());
  if (count <= 0) return false;
  received_.append(bytes.data(), static_cast<std::size_t>(count));
  return true;
}

}  // namespace bench
