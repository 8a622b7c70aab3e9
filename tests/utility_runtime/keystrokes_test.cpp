/*
 * Records keystrokes to a file and plays them back, checking the file's text, the keys the program
 * receives and the errors reported. `run` starts the library and its hooks as a program would and
 * collects key names in `taken` up to a full stop, so each script for it has to deliver one unless
 * the program fails first. A playback file is named by a switch on the command line, which must be
 * set before the library starts.
 */
#include "utility_runtime/keystrokes.h"

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/program.h"
#include "platform/state.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/fields/editor.h"
#include "runtime/input/keyboard.h"
#include "runtime/windows/window_text.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_console.h"
#include "utility_runtime/start_up.h"
#include "utility_runtime/window_sets.h"

namespace utility_runtime {
namespace {

using namespace runtime;

class Keystrokes : public test::ConsoleTest {
 protected:
  /// Runs a program that takes keys up to a full stop.
  platform::ProgramEnd run(std::vector<std::string> arguments = {}) {
    // The program's name takes the first place, as on a real command line.
    arguments.insert(arguments.begin(), "xfero");
    platform::set_command_line(arguments);
    return platform::run_to_end([&] {
      start_utility_library();
      install_keystroke_hooks();
      while (!taken.ends_with('.')) taken += test::key_name(read_key());
    });
  }

  std::string taken;
};

TEST_F(Keystrokes, AreRecordedBetweenTheTwoKeysUnderABlinkingStar) {
  test::Screenshot recording;
  type("x<ShiftF5>").expect_text("Filename : KSTROKE1.DAT").type("<Enter>A<CtrlY><F1><AltX>");
  capture(recording).type("<ShiftF6>y.");
  run();
  // A line holds flags for a special key, Ctrl and Alt, then the code. Special keys have 128 added
  // to their scan code: F1 is 59 + 128 = 187, Alt-X 45 + 128 = 173. The two recording keys reach
  // the program but not the file.
  EXPECT_EQ(scratch.read("KSTROKE1.DAT"), "0 0 0 65\r\n0 1 0 25\r\n1 0 0 187\r\n1 0 1 173\r\n");
  EXPECT_EQ(taken, "x<ShiftF5>A<CtrlY><F1><AltX><ShiftF6>y.");
  EXPECT_EQ(recording.cell(1, 1), (Cell{'*', 0xCF}));
  // The corner under the star must get its old cell back.
  EXPECT_EQ(test::screen().cell(1, 1), (Cell{' ', 0x0F}));
  EXPECT_EQ(field_editor().field_number, 0);
}

TEST_F(Keystrokes, OverwriteAFileOnlyAfterAYesAndAreKeptAtTheProgramsEnd) {
  scratch.write("KSTROKE1.DAT", "old");
  type("<ShiftF5><Enter>").expect_text("File Already Exists !!  Overwrite it [Y/N]");
  // Enter alone means no and leads back to the file name; Esc then gives up the recording, so the
  // old file is untouched.
  type("<Enter>").expect_text("Filename").type("<Esc>a");
  then([&] { EXPECT_EQ(scratch.read("KSTROKE1.DAT"), "old"); });
  // No Shift-F6 follows: the recording is still open when the full stop, code 46, ends the
  // program.
  type("<ShiftF5><Enter>y<Enter>.");
  run();
  EXPECT_THAT(scratch.read("KSTROKE1.DAT"), ::testing::EndsWith("0 0 0 46\r\n"));
}

TEST_F(Keystrokes, AFileThatCannotBeMadeIsReported) {
  // This makes KSTROKE1.DAT a directory, so no file of that name can be created.
  scratch.write("KSTROKE1.DAT/in the way", "");
  type("<ShiftF5><Enter>").expect_text("Unable Make Temporary Data File KSTROKE1.DAT");
  type(" ").expect_no_text("*").type(".");
  run();
}

TEST_F(Keystrokes, ARecordingLostToAFullDiskIsReported) {
  const test::FileFaults faults(test::Fault::DiskFull, 1);
  type("<ShiftF5><Enter>a<ShiftF6>").expect_text("Unable Make Temporary Data File KSTROKE1.DAT");
  // The first loss is reported in a box when Shift-F6 stops the recording. The second recording is
  // still open at the end, so its loss becomes the program's end reason.
  type(" <ShiftF5>B<Enter>a.");
  EXPECT_THAT(run().reason, ::testing::EndsWith("No space left on device"));
}

TEST_F(Keystrokes, PlayBackAndThenTheKeyboardTakesOver) {
  // Blank lines, extra blanks, tabs and text after the fourth number are skipped, and \x1A ends
  // the file.
  scratch.write("keys.dat",
                "0 0 0 132\r\n1 1 0 132 remark\n\r\n 1\t0  0 216\r\n\x1A"
                "junk");
  type(".");
  // Both switch characters and both cases of the letter work, and the later switch wins.
  run({"-sother", "/Skeys.dat"});
  EXPECT_EQ(taken, "ä<CtrlPgUp><ShiftF5>.");
}

TEST_F(Keystrokes, ABoxAfterThePlaybacksLastKeyWaitsOnTheScreenForTheKeyboard) {
  scratch.write("KEYS.DAT", "0 0 0 65\r\n\r\n");
  const auto play_one_key = [] {
    // Two playbacks run in this test, so the state of the first has to go before the second
    // starts.
    platform::forget_program_state();
    platform::set_command_line({"xfero", "-SKEYS.DAT"});
    start_utility_library();
    install_keystroke_hooks();
    EXPECT_EQ(read_key(), character_key('A'));
  };
  expect_text("Saved").type("x");
  play_one_key();
  // The message box takes no key itself: x is still there for `read_key`. The error box below does
  // use up its y.
  show_message_box("", "Saved", 0);
  EXPECT_EQ(read_key(), character_key('x'));

  expect_text("Wrong").type("y");
  play_one_key();
  show_error_box("Wrong");
  EXPECT_FALSE(key_waiting());
}

TEST_F(Keystrokes, AnErrorBoxReachesTheScreenAlsoWhenAPlaybackAnswersIt) {
  // The second key, B, answers the error box, which must be drawn all the same.
  scratch.write("KEYS.DAT", "0 0 0 65\r\n0 0 0 66\r\n\r\n");
  platform::set_command_line({"xfero", "-SKEYS.DAT"});
  start_utility_library();
  install_keystroke_hooks();
  EXPECT_EQ(read_key(), character_key('A'));
  show_error_box("Wrong");
  EXPECT_TRUE(was_shown("Wrong"));
}

TEST_F(Keystrokes, AMissingPlaybackFileIsReported) {
  expect_text("Datafile does not exist NONE.DAT").type(" .");
  EXPECT_EQ(run({"-snone.dat"}).status, 0);
}

TEST_F(Keystrokes, ABadLineFailsTheProgramWithItsNumber) {
  // The cases are a number too few, a code above 255, a negative code, a digit followed by a
  // letter, and no number at all.
  for (const std::string bad : {"0 0 65", "0 0 0 256", "0 0 0 -1", "0 0 0 6x", "A"}) {
    platform::forget_program_state();
    scratch.write("BAD.DAT", "0 0 0 65\r\n" + bad + "\r\n0 0 0 46\r\n");
    const platform::ProgramEnd end = run({"-SBAD.DAT"});
    EXPECT_NE(end.status, 0) << bad;
    EXPECT_EQ(end.reason, "Cannot play back BAD.DAT: line 2 is not a keystroke");
  }
}

using WindowSets = test::ConsoleTest;

TEST_F(WindowSets, RecolouringKeepsTheHighlights) {
  start_utility_library();
  OwnedWindow& window = help_window_set().windows[255];
  window = open_window({.area = {5, 5, 2, 1}, .colours = {on(White, Blue)}});
  // The mark's colours differ from the window's own, so recolouring must leave it alone and change
  // only the blank beside it.
  write_window_text("!", on(Yellow, Red), 1, 1, window.get());
  recolour_window_set(help_window_set(), on(Black, Cyan), on(Green, Black));
  EXPECT_EQ(window->cells, (std::vector<Cell>{{'!', on(Yellow, Red)}, {' ', on(Black, Cyan)}}));
  EXPECT_EQ(window->colours.frame, on(Green, Black));
}

}  // namespace
}  // namespace utility_runtime
