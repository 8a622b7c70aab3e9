/*
 * Gives programs their arguments and environment variables in DOS form. The host's arguments are
 * kept in the program's state and converted at the first call of `arguments`, so
 * `set_command_line` has to come before it. Directory lists are converted on request, after the
 * arguments.
 */
#include "platform/environment.h"

#include <cstdlib>
#include <filesystem>

#include "platform/names.h"
#include "platform/paths.h"
#include "platform/state.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct CommandLine {
  std::vector<std::string> host;
  std::vector<std::string> converted;  ///< at first use, since paths may need drive letters
};

std::string_view variable(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value != nullptr ? value : "";
}

bool is_dos_spelling(std::string_view text) {
  return text.find('\\') != std::string_view::npos ||
         (text.size() >= 2 && text[1] == ':' && text[0] != '.' && text[0] != '/');
}

bool is_host_path(const std::string& argument) {
  std::error_code ignored;
  if (argument.starts_with('-')) return false;
  const bool has_inner_slash = argument.find('/', 1) != std::string::npos;
  // "/home/x" is a path by its inner slash, but "/S" is one only if the host has that name in its
  // root; otherwise it stays a switch.
  if (argument.starts_with('/')) return has_inner_slash || fs::exists(argument, ignored);
  return fs::is_directory(argument, ignored) || (has_inner_slash && !is_dos_spelling(argument));
}

std::string own_file(const std::vector<std::string>& host_arguments) {
  const bool is_named = !host_arguments.empty() && host_arguments[0].find('/') != std::string::npos;
  // A command found through the search path has no slash and does not tell where the file is, so
  // the host is asked for the running program.
  return dos_path(is_named ? host_arguments[0] : "/proc/self/exe");
}

}  // namespace

void set_command_line(std::vector<std::string> host_arguments) {
  program_state<CommandLine>() = {.host = std::move(host_arguments)};
}

const std::vector<std::string>& arguments() {
  CommandLine& line = program_state<CommandLine>();
  if (line.converted.empty()) {
    // The program's place is reserved now but filled last, so that the arguments come before it in
    // the claim to drive letters.
    line.converted.resize(1);
    for (std::size_t i = 1; i < line.host.size(); ++i) {
      const std::string& argument = line.host[i];
      line.converted.push_back(is_host_path(argument) ? dos_path(argument)
                                                      : nearest_text(argument));
    }
    line.converted[0] = own_file(line.host);
  }
  return line.converted;
}

std::string environment_text(std::string_view name) { return nearest_text(variable(name)); }

std::string environment_directories(std::string_view name) {
  arguments();  // they have the first pick of the spare drive letters
  std::string list;
  const auto add = [&](const std::string& directory) {
    list += (list.empty() ? "" : ";") + directory;
  };
  // Splitting at ";" first keeps the colon of "C:\A" whole; an entry in host spelling is then
  // split at ":". "C:\A;/x:/y" gives three directories.
  for (const std::string_view entry : split(variable(name), ";")) {
    if (is_dos_spelling(entry)) {
      add(nearest_text(entry));
      continue;
    }
    for (const std::string_view directory : split(entry, ":")) add(dos_path(directory));
  }
  return list;
}

}  // namespace platform
