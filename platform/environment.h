#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Takes the host's command line, in UTF-8, program first.
void set_command_line(std::vector<std::string> host_arguments);

/// The command line in code page 437. The first is the full DOS path of the program's own file.
/// Host paths come in DOS spelling, so an argument that still begins with "/" or "-" is a switch.
const std::vector<std::string>& arguments();

/// A variable's value in code page 437; empty when it is not set.
std::string environment_text(std::string_view name);

/// A variable that lists directories, in either spelling, as DOS paths joined by ";".
std::string environment_directories(std::string_view name);

}  // namespace platform
