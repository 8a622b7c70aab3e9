#include "utility_runtime/run_program.h"

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/names.h"
#include "platform/process.h"
#include "runtime/dialogs/dos_command.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/strings.h"

namespace utility_runtime {
namespace {

using namespace runtime;
using platform::DosError;

std::vector<std::string> host_arguments(std::string_view parameters) {
  std::vector<std::string> words;
  for (const std::string_view word : platform::split(parameters, " ")) {
    words.push_back(platform::to_utf8(word));
  }
  return words;
}

DosError execute(std::string_view program, std::string_view parameters) {
  if (is_blank_text(program)) return DosError::FileNotFound;
  if (text_pos(".EXE", program) < 0 && text_pos(".COM", program) < 0) {
    return DosError::InvalidFormat;
  }
  const KeptCursor cursor;
  set_cursor_shape(CursorShape::Normal);
  return platform::run_child({std::string(program), host_arguments(parameters)}).status().code;
}

}  // namespace

void run_program(std::string_view program, std::string_view parameters) {
  const DosError error = execute(program, parameters);
  input_flags().activity = true;  // the child's time was not idle time
  show_dos_exec_error(static_cast<int>(error));
}

}  // namespace utility_runtime
