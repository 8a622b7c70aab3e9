#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

/// A program to run in the current directory. No shell reads any of this.
struct Command {
  std::string program;                 ///< a path in DOS or host spelling; it is not searched for
  std::vector<std::string> arguments;  ///< handed over as they are, so in the host's UTF-8
};

/// Hands the terminal to a child, waits for it, takes the terminal back and shows the screen again.
/// Gives the child's exit code, or 128 plus the signal that ended it. A file that is no program
/// fails with `InvalidFormat`.
Result<int> run_child(const Command& command);

/// The same, but the terminal stays ours: what the child writes to its standard output goes to
/// `on_output` piece by piece, in the child's own encoding, and each line that it reads is "Y".
Result<int> run_child_captured(const Command& command,
                               const std::function<void(std::string_view)>& on_output);

/// Stands for restarting the PC: it ends the program and leaves the host alone.
[[noreturn]] void restart_machine();

}  // namespace platform
