/*
 * Turns a program or command text into what has to be executed, and shows the error number of an
 * execution in words. build_dos_command starts nothing itself: it returns a program and its tail,
 * after asking the user for a missing command or for parameters to edit where the kind calls for
 * it.
 */
#include "runtime/dialogs/dos_command.h"

#include <array>

#include "runtime/dialogs/input_box.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/fields/editor.h"
#include "runtime/system/arguments.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

struct ErrorText {
  int code;
  std::string_view text;
};

constexpr std::array kErrorTexts{
    ErrorText{1, "SWAP ERROR, NOT ENOUGH FREE DISK SPACE ??"},
    ErrorText{2, "FILE NOT FOUND"},
    ErrorText{3, "PATH NOT FOUND"},
    ErrorText{5, "ACCESS DENIED"},
    ErrorText{6, "INVALID HANDLE"},
    ErrorText{8, "NOT ENOUGH MEMORY"},
    ErrorText{10, "INVALID ENVIRONMENT"},
    ErrorText{11, "INVALID FILE FORMAT"},
    ErrorText{15, "INVALID DRIVE NUMBER"},
    ErrorText{18, "NO MORE FILES"},
    ErrorText{152, "DRIVE NOT READY"},
};

std::string_view error_text(int code) {
  for (const ErrorText& error : kErrorTexts) {
    if (error.code == code) return error.text;
  }
  return "ERROR UNRECOGNIZED ??";
}

std::string ask_command_text(std::string_view prompt, std::string_view text) {
  return trim_right(input_box({.prompt = prompt, .picture = "78X", .default_value = text}).value);
}

DosCommand through_command_processor(std::string_view command) {
  return {environment_value("COMSPEC"), text_concat_list({"/C ", command})};
}

}  // namespace

void show_dos_exec_error(int code) {
  if (code == 0) return;
  // The padding supplies the space after the dot: 5 gives "DOS Error No. 5 - ACCESS DENIED", while
  // 18 follows the dot directly.
  const std::string number = pad_to_width(std::to_string(code), 2, Justify::Right);
  show_error_box(text_concat_list({"DOS Error No.", number, " - ", error_text(code)}));
}

DosCommand build_dos_command(CommandKind kind, std::string_view program,
                             std::string_view parameters) {
  // Set before a box can open, so the key that ended an earlier box does not linger when none
  // opens here.
  field_editor().last_key = Key::Space;

  if (kind == CommandKind::DosCommand) {
    // With both parts empty only the joining space is left; trimming removes it, and the user is
    // asked.
    std::string command = trim_right(text_concat_list({program, " ", parameters}));
    if (command.empty()) command = ask_command_text("Enter DOS Command", "");
    return command.empty() ? DosCommand{} : through_command_processor(command);
  }

  const std::string tail = kind == CommandKind::AskParameters
                               ? ask_command_text("Enter Command Line Parameters", parameters)
                               : std::string(parameters);
  // Ignores case, so run.bat with the tail X becomes the COMSPEC program with /C run.bat X.
  if (upper_case_text(program).find(".BAT") == std::string::npos) {
    return {std::string(program), tail};
  }
  return through_command_processor(text_concat_list({program, " ", tail}));
}

}  // namespace runtime
