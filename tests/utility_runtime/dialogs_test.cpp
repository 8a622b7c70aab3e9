/*
 * Drives the utility library's boxes, pickers, setup file and program launcher with scripted keys
 * and compares screens, colours and messages. Keys and captures are queued before each dialog
 * opens, because the call returns only when the dialog has been answered. The last test needs a
 * real terminal and a child process, so it runs a probe program in tmux instead of using the
 * fixture.
 */
#include <gtest/gtest.h>

#include "runtime/dialogs/character_picker.h"
#include "runtime/dialogs/colour_picker.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/dialogs/setup_file.h"
#include "runtime/fields/settings.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_console.h"
#include "tests/support/tmux.h"
#include "utility_runtime/run_program.h"
#include "utility_runtime/start_up.h"

namespace {

using namespace runtime;
using test::Picture;

class UtilityDialogs : public test::ConsoleTest {
 protected:
  UtilityDialogs() { utility_runtime::start_utility_library(); }

  test::Screenshot shot;
};

TEST_F(UtilityDialogs, TheInputBoxOpensNearTheCursorAndWaitsForEnter) {
  const Question question{.prompt = "Quit", .picture = "U", .default_value = "Y"};
  // The cursor is in row 24, so the box takes rows 21 to 23, just above it.
  move_cursor(1, 24);
  // The picture has one place, and filling it does not close the box: n replaces y, and only Enter
  // ends the input.
  type("yn").capture(shot).type("<Enter>");
  const Answer answer = input_box(question);

  EXPECT_EQ(answer.value, "N");
  EXPECT_FALSE(answer.cancelled());
  EXPECT_EQ(shot.picture({36, 21, 11, 3}), Picture({"┌─────────┐",  //
                                                    "│ Quit : N│",  //
                                                    "└─────────┘"}));
  EXPECT_EQ(shot.attribute_of("Quit"), field_settings().attributes.inverse);
  EXPECT_EQ(shot.attribute_of("┌"), field_settings().attributes.field);
}

TEST_F(UtilityDialogs, HelpAndScreenSaverHaveTheirOwnTexts) {
  // With the manual marked as loaded, the frame of the help window offers F1.
  manual_link().state = ManualState::Loaded;
  expect_text("No \"Context Sensitive Help\" has").expect_text("╘═▌F1-Online Manual▐═");
  // The first space ends the screen saver, the second closes the help window.
  idle(152).expect_text("Screen Save Activated").type("  ");
  show_help_window(nullptr);
}

TEST_F(UtilityDialogs, ThePickersTakeAColour) {
  capture(shot).type("<Esc>");
  pick_colour(ColourParts::ForegroundAndBackground, on(Red, Black), on(Black, Cyan));
  EXPECT_EQ(shot.cell(34, 9), (Cell{U'█'_pc, on(Blue, Black)}));
  EXPECT_EQ(shot.cell(34, 12), (Cell{' ', on(White, Blue)}));

  capture(shot).type("<Esc>");
  pick_character(on(Black, Cyan));
  EXPECT_EQ(shot.attribute_of("☺"), on(Black, Cyan));
}

TEST_F(UtilityDialogs, TheRestOfALongSetupLineIsDropped) {
  // After 76 blanks, "IV=9" fills columns 77 to 80. The 1 lies in column 81 and is dropped, so the
  // value is 9 and not 91.
  scratch.write("LONG.SET", std::string(76, ' ') + "IV=91 and more\n");
  read_setup_file("LONG.SET");
  EXPECT_EQ(field_settings().attributes.inverse, 9);
}

TEST_F(UtilityDialogs, AProgramThatCannotRunIsReported) {
  scratch.write("PROG.BAT", "");
  // PROG.BAT exists but has the wrong kind of name. Neither spelling of the .exe file exists, yet
  // only the upper-case one gets as far as being looked for.
  const std::pair<const char*, const char*> cases[] = {
      {"PROG.BAT", "DOS Error No.11 - INVALID FILE FORMAT"},
      {"prog.exe", "DOS Error No.11 - INVALID FILE FORMAT"},
      {"PROG.EXE", "DOS Error No. 2 - FILE NOT FOUND"},
  };
  for (const auto& [program, message] : cases) {
    expect_text(message).type(" ");
    utility_runtime::run_program(program, "");
  }
}

TEST(RunProgram, LendsTheTerminalToAChild) {
  const test::Scratch scratch;
  // The script reports the number of its arguments, then saves the line it reads.
  scratch.write_script("child.exe", "echo \"Child got $#: $1 $2\"\nread line\necho $line >said");

  test::Tmux terminal({.command = {TERMINAL_PROBE, "utility"}});
  ASSERT_TRUE(terminal.wait_for("Before"));
  terminal.type("<Enter>");
  // `$HOME;x` arrives as one argument and unexpanded, so no shell has interpreted it.
  ASSERT_TRUE(terminal.wait_for("Child got 2: -LCD $HOME;x"));
  // The Backspace is handled by the terminal's own line editing, which must be on again while the
  // child runs.
  terminal.type("hellp<Backspace>o<Enter>");

  ASSERT_TRUE(terminal.wait_for("After"));
  EXPECT_TRUE(terminal.wait_for("Parent's window"));
  EXPECT_EQ(scratch.read("said"), "hello\n");
  // The parent must be reading single keys again, arrows included.
  terminal.type("ox<Left><Right>k<Enter>");
  EXPECT_EQ(terminal.exit_status(), 0);
  EXPECT_TRUE(terminal.terminal_restored());
}

}  // namespace
