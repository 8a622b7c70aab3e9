#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>

#include "platform/console.h"
#include "platform/disk.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/signals.h"

namespace platform {
namespace {

/// Signals wake the waits early; this is for a process that does not watch them.
constexpr int kChildCheckMs = 50;

constexpr int kKilledBase = 128;

/// The child's standard input and output; negative to leave them as ours.
struct Streams {
  int input = -1;
  int output = -1;
};

Result<pid_t> spawn(const Command& command, Streams streams) {
  Result<std::string> program = host_path(command.program);
  if (!program) return program.status();
  const Result<std::string> directory = host_path(".");
  if (!directory) return directory.status();

  std::vector<std::string> texts = command.arguments;
  std::vector<char*> arguments{program->data()};
  for (std::string& text : texts) arguments.push_back(text.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory->c_str());
  if (streams.input >= 0) posix_spawn_file_actions_adddup2(&actions, streams.input, STDIN_FILENO);
  if (streams.output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, streams.output, STDOUT_FILENO);
  }
  pid_t child = 0;
  const int error =
      posix_spawn(&child, program->c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return child;
  return host_failure(error, error == ENOEXEC ? DosError::InvalidFormat : DosError::AccessDenied);
}

/// The exit code once the child has ended. A signal that is to end us is passed on to it.
std::optional<int> check_child(pid_t child) {
  clear_signal_alert();
  int outcome = 0;
  const pid_t ended = waitpid(child, &outcome, WNOHANG);
  if (ended < 0) return kFailureStatus;
  if (ended > 0) return WIFEXITED(outcome) ? WEXITSTATUS(outcome) : kKilledBase + WTERMSIG(outcome);
  if (const std::optional<int> signal = ending_signal()) kill(child, *signal);
  return std::nullopt;
}

int wait_for_child(pid_t child) {
  while (true) {
    if (const std::optional<int> code = check_child(child)) return *code;
    pollfd alert{signal_alert(), POLLIN};
    poll(&alert, 1, kChildCheckMs);
  }
}

/// Passes on all the output that is there, and closes the pipe at its end.
void relay_output(Descriptor& output, const std::function<void(std::string_view)>& on_output) {
  std::array<char, 4096> bytes{};
  while (output) {
    const ssize_t count = read(output.number(), bytes.data(), bytes.size());
    if (count < 0) return;
    if (count == 0) {
      output = Descriptor();
    } else {
      on_output({bytes.data(), static_cast<std::size_t>(count)});
      keep_screen_fresh();
    }
  }
}

/// Answers go through a socket, so that a child that never reads raises no SIGPIPE.
void supply_answer(Descriptor& answers) {
  constexpr std::string_view kYes = "Y\n";
  const ssize_t sent =
      send(answers.number(), kYes.data(), kYes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (sent < 0 && errno != EAGAIN) answers = Descriptor();
}

int converse(pid_t child, Descriptor answers, Descriptor output,
             const std::function<void(std::string_view)>& on_output) {
  while (true) {
    const std::optional<int> code = check_child(child);
    relay_output(output, on_output);
    if (code) return *code;
    show_screen();
    std::array<pollfd, 3> watched{
        {{answers.number(), POLLOUT}, {output.number(), POLLIN}, {signal_alert(), POLLIN}}};
    poll(watched.data(), watched.size(), kChildCheckMs);
    if (watched[0].revents != 0) supply_answer(answers);
  }
}

void take_terminal_back() {
  console().distrust_display();
  end_if_signalled();
  show_screen();
}

}  // namespace

Result<int> run_child(const Command& command) {
  console().hand_over();
  heed_interrupts(false);
  const Result<pid_t> child = spawn(command, {});
  const Result<int> outcome = child ? Result<int>(wait_for_child(*child)) : child.status();
  heed_interrupts(true);
  take_terminal_back();
  return outcome;
}

Result<int> run_child_captured(const Command& command,
                               const std::function<void(std::string_view)>& on_output) {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
    return host_failure(errno);
  }
  Descriptor answers(ends[0]);
  Descriptor childs_input(ends[1]);
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return host_failure(errno);
  Descriptor output(ends[0]);
  Descriptor childs_output(ends[1]);
  fcntl(output.number(), F_SETFL, O_NONBLOCK);

  const Result<pid_t> child = spawn(command, {childs_input.number(), childs_output.number()});
  if (!child) return child.status();
  childs_input = Descriptor();
  childs_output = Descriptor();
  const int code = converse(*child, std::move(answers), std::move(output), on_output);
  take_terminal_back();  // its standard error has gone straight to the terminal
  return code;
}

void restart_machine() { end_program(); }

}  // namespace platform
