#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// Shows a DOS error number and its meaning in the error box; nothing for 0.
void show_dos_exec_error(int code);

enum class CommandKind : char {
  Program = 'P',        ///< a program or batch file with the parameters given
  AskParameters = 'C',  ///< the same, but the user may edit the parameters
  DosCommand = 'D',     ///< a command for the command processor, asked for when it is empty
};

struct DosCommand {
  std::string program;  ///< empty when there is nothing to run
  std::string tail;

  bool operator==(const DosCommand&) const = default;
};

/// What to execute for a command. Batch files and DOS commands go through `COMSPEC`.
DosCommand build_dos_command(CommandKind kind, std::string_view program,
                             std::string_view parameters);

}  // namespace runtime
