#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "platform/file.h"
#include "platform/names.h"

namespace platform {
namespace {

constexpr Status kOffLine{.code = DosError::WriteFault, .host_error = ENODEV};

const char* printer_file() {
  const char* name = std::getenv("KVPRN");
  return name != nullptr && *name != '\0' ? name : nullptr;
}

/// The host path of `lp`, or an empty text.
std::string find_spooler() {
  const char* path = std::getenv("PATH");
  for (const std::string_view directory : split(path != nullptr ? path : "", ":")) {
    std::string program = std::string(directory) + "/lp";
    if (::access(program.c_str(), X_OK) == 0) return program;
  }
  return {};
}

Descriptor open_printer_file() {
  return Descriptor(::open(printer_file(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
}

/// With plain writes, since KVPRN may name a device or a pipe.
Status append_to_printer_file(int job) {
  const Descriptor printer = open_printer_file();
  if (!printer) return host_failure(errno);
  std::array<char, 16384> chunk{};
  for (std::int64_t offset = 0;;) {
    const Result<std::size_t> count = read_fully(job, offset, chunk);
    if (!count || *count == 0) return count.status();
    const ssize_t written = ::write(printer.number(), chunk.data(), *count);
    if (written < 0 && errno != EINTR) return host_failure(errno, DosError::WriteFault);
    if (written > 0) offset += written;
  }
}

Status hand_to_spooler(int job) {
  if (::lseek(job, 0, SEEK_SET) != 0) return host_failure(errno, DosError::ReadFault);
  std::string spooler = find_spooler();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, job, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const std::array<char*, 2> arguments{spooler.data(), nullptr};
  pid_t child = 0;
  const int error =
      posix_spawn(&child, spooler.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return kOffLine;

  int outcome = 0;
  while (::waitpid(child, &outcome, 0) < 0) {
    if (errno != EINTR) return kOffLine;
  }
  return outcome == 0 ? Status{} : kOffLine;
}

}  // namespace

bool names_printer(std::string_view path) {
  if (path.ends_with(':')) path.remove_suffix(1);
  const std::string name = folded_name(path);
  return name == "PRN" || name == "LPT1";
}

bool printer_on_line() { return printer_file() != nullptr || !find_spooler().empty(); }

Result<Descriptor> start_print_job() {
  if (!printer_on_line()) return kOffLine;
  Descriptor job(::memfd_create("print job", MFD_CLOEXEC));
  if (!job) return host_failure(errno);
  return job;
}

Status deliver_print_job(int job) {
  return printer_file() != nullptr ? append_to_printer_file(job) : hand_to_spooler(job);
}

}  // namespace platform
