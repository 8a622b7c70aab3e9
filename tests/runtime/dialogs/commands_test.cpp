/*
 * Checks how a command line is made ready to run: macros in it are expanded, a program and tail
 * are built from it, and errors are shown by number. The macros and the command builder may open
 * dialogs of their own, so their cases carry the keys that answer them.
 */
#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "runtime/dialogs/command_macros.h"
#include "runtime/dialogs/dos_command.h"
#include "runtime/input/keyboard.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;

using Commands = test::DialogTest;

TEST_F(Commands, MacrosExpand) {
  scratch.write("LIST.TXT", "");
  scratch.set_variable("KV_NAME", "KV_WHO");
  scratch.set_variable("KV_WHO", "me¿K");
  // This value names itself, so expanding it has no natural end; the case below expects failure
  // with the macro removed.
  scratch.set_variable("KV_SELF", "¿E(KV_SELF)");
  input_flags().enhanced = false;
  // A macro's result is expanded in turn: KV_NAME gives KV_WHO, whose value "me¿K" becomes "me-K".
  // A ¿ that starts no known macro is dropped. Brackets may nest in a prompt, and an unclosed one
  // runs to the end. When a dialog is left with Esc, its macro is removed and the text after it
  // stays unexpanded.
  const struct {
    std::string_view command;
    const char* keys;
    bool expanded;
    std::string_view result;
  } cases[] = {
      {"a¿Lb¿X(c)¿"_pc, "", true, "ab(c)"},
      {"<¿E(¿E(KV_NAME))>"_pc, "", true, "<me-K>"},
      {"¿@(Name (short))!"_pc, "Al<Enter>", true, "Al!"},
      {"¿@(Unclosed"_pc, "Al<Enter>", true, "Al"},
      {"¿C(x|y)(One|Two) ¿C(P|Q)"_pc, "tq", true, "y Q"},
      {"¿D(*.TXT)"_pc, "<Enter>", true, "C:\\LIST.TXT"},
      {"¿D(File)(*.TXT)"_pc, "<F2><Enter><End>2<Enter>", true, "C:\\LIST.TXT2"},
      {"¿D(File)(*.TXT)"_pc, "<Enter>", false, ""},
      {"a ¿C(P|Q) ¿K"_pc, "<Esc>", false, "a  ¿K"_pc},
      {"a ¿E(¿@(Name)) ¿K"_pc, "<Esc>", false, "a  ¿K"_pc},
      {"a¿E(KV_SELF)b"_pc, "", false, "ab"},
  };
  for (const auto& each : cases) {
    // The command holds code page bytes, so it is converted to make the trace readable.
    SCOPED_TRACE(platform::to_utf8(each.command));
    std::string command(each.command);
    type(each.keys);
    EXPECT_EQ(expand_command_macros(command), each.expanded);
    EXPECT_EQ(command, each.result);
  }
  EXPECT_TRUE(was_shown("Name (short)"));
}

TEST_F(Commands, BatchFilesAndDosCommandsGoThroughTheCommandProcessor) {
  using enum CommandKind;
  scratch.set_variable("COMSPEC", "SHELL.COM");
  // An .EXE is started directly, while a .bat in either case, or a DOS command, becomes the tail
  // of COMSPEC after "/C". With no command given the user is asked for one, and Esc leaves both
  // parts empty.
  const struct {
    CommandKind kind;
    const char* program;
    const char* parameters;
    const char* keys;
    // The type needs its namespace here because the enumerator DosCommand hides it.
    runtime::DosCommand command;
  } cases[] = {
      {Program, "A.EXE", "x", "", {"A.EXE", "x"}},
      {Program, "a.bat", "x", "", {"SHELL.COM", "/C a.bat x"}},
      {AskParameters, "A.EXE", "x", "<End>y<Enter>", {"A.EXE", "xy"}},
      {DosCommand, "A.BAT", "x", "", {"SHELL.COM", "/C A.BAT x"}},
      {DosCommand, "", "", "DIR<Enter>", {"SHELL.COM", "/C DIR"}},
      {DosCommand, "", "", "DIR<Esc>", {}},
  };
  for (const auto& each : cases) {
    type(each.keys);
    const runtime::DosCommand command = build_dos_command(each.kind, each.program, each.parameters);
    EXPECT_EQ(command.program, each.command.program);
    EXPECT_EQ(command.tail, each.command.tail);
  }
}

TEST_F(Commands, ErrorsAreShownWithTheirNumber) {
  // Number 0 is no error: no key is scripted, so the call must return without a box.
  show_dos_exec_error(0);
  expect_text("DOS Error No. 2 - FILE NOT FOUND").type(" ");
  show_dos_exec_error(2);
  expect_text("DOS Error No.153 - ERROR UNRECOGNIZED ??").type(" ");
  show_dos_exec_error(153);
}

}  // namespace
