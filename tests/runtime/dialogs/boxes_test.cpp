/*
 * Runs the message, help and input boxes against a scripted keyboard and compares the screens they
 * draw. The script is queued before the box is called, since the call returns only when the box
 * has ended; `capture(shot)` therefore keeps the picture from the middle of the call, while
 * `screen()` shows what is left after it. The cursor's row matters in several tests, because the
 * boxes choose their own row by it.
 */
#include <gtest/gtest.h>

#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/windows/window_text.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;
using test::Picture;
using test::screen;

using MessageBox = test::DialogTest;
using HelpBox = test::DialogTest;
using InputBox = test::DialogTest;

// With the cursor in row 10 the box starts in row 11. With the cursor in row 21 the text goes up
// to row 3. The "x" ends both boxes, but it can still be read after the message box and is used up
// by the error box.
TEST_F(MessageBox, LeavesItsKeyForTheCallerUnlessItReportsAnError) {
  capture(shot).type("x");
  show_message_box("Note", "Saved", 0);
  EXPECT_EQ(shot.picture({34, 11, 14, 3}), Picture({"─── Note ─────",  //
                                                    "     Saved",      //
                                                    "──────────────"}));
  EXPECT_EQ(read_key(), character_key('x'));
  EXPECT_FALSE(screen().contains("Saved"));

  move_cursor(1, 21);
  capture(shot).type("x");
  show_error_box("Wrong");
  EXPECT_EQ(shot.find("Wrong").value().row, 3);
  EXPECT_EQ(bells(), 1);
  EXPECT_FALSE(key_waiting());
}

TEST_F(MessageBox, AnErrorStaysOnTheScreenUntilItsKeyIsRead) {
  // As during a playback, whose keys are there before anything waits for them.
  bool shown_at_read = false;
  input_hooks().key_waiting = [] { return true; };
  // The screen is examined inside the hook because the box has gone by the time the call returns.
  input_hooks().read_key = [&] {
    shown_at_read = screen().contains("Wrong");
    return Key::Enter;
  };
  show_error_box("Wrong");
  EXPECT_TRUE(shown_at_read);
  EXPECT_FALSE(screen().contains("Wrong"));
}

TEST_F(MessageBox, GoesByItselfWhenTimed) {
  const std::int64_t start = monotonic_ms();
  // The last argument is in seconds, so 4 makes 4000 on the millisecond clock. No key is typed,
  // and the time alone ends the box.
  show_message_box("", "Saved", 4);
  EXPECT_TRUE(was_shown("Saved"));
  EXPECT_EQ(monotonic_ms() - start, 4000);
}

TEST_F(HelpBox, F1LeadsToTheManualAndBackToTheHelp) {
  int visits = 0;
  manual_link() = {ManualState::Open, [&] { ++visits; }};
  const OwnedWindow help = open_picture_window({.area = {5, 5, 25, 1}}, "Some help");

  // Two visits from one window show that F1 comes back to the help each time, until Esc ends it.
  type("<F1><F1>").capture(shot).type("<Esc>");
  show_help_window(help);
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(shot.picture({4, 5, 27, 2}), Picture({"│Some help                │",  //
                                                  "└─▌`F1'{again} = Manual▐──┘"}));
  EXPECT_FALSE(help->shown);

  // Without a help window there is nothing to come back to: one F1 visits the manual and the call
  // returns with no further key.
  expect_text("No 'Context Sensitive Help' has been defined for this item.").type("<F1>");
  show_help_window(nullptr);
  EXPECT_EQ(visits, 3);
}

TEST_F(HelpBox, TheEditBarKeepsClearOfTheCursor) {
  // The bar stays in row 24 for a cursor in row 21, and moves to row 2 once the cursor is in row
  // 22.
  for (const auto& [cursor_row, bar_row] : {std::pair{21, 24}, {22, 2}}) {
    move_cursor(1, cursor_row);
    capture(shot).type("<Esc>");
    show_edit_menu_bar(nullptr);
    EXPECT_EQ(shot.find("F10-Save&Exit").value().row, bar_row);
    EXPECT_FALSE(shot.contains("Manual"));
    EXPECT_FALSE(screen().contains("Edit Menu"));
  }
}

TEST_F(InputBox, AsksUntilTheValueIsAccepted) {
  int helped = 0;
  const Cursor cursor = cursor_state();
  type("no<F1>").capture(shot).type("<Enter>").expect_text("Not that").type(" <F5>yes<F10>");

  // The picture makes the field four characters wide and turns letters into capitals. The
  // validator gets the padded value, so it must compare with "YES " and its blank; "no" reaches it
  // as "NO  " and is refused.
  const Answer answer = input_box({
      .prompt = "Name",
      .picture = "4U",
      .validator = [](std::string_view value) { return value == "YES "; },
      .refusal = "Not that",
      .help = [&] { ++helped; },
  });
  EXPECT_EQ(answer.value, "YES ");
  EXPECT_EQ(answer.key, Key::F10);
  EXPECT_EQ(helped, 1);
  EXPECT_EQ(cursor_state(), cursor);
  EXPECT_EQ(shot.picture({34, 20, 15, 3}), Picture({"╔═════════════╗",  //
                                                    "║  Name NO    ║",  //
                                                    "╚═════════════╝"}));
}

TEST_F(InputBox, EndsAsTheAnswerSays) {
  const Question yes_no{.prompt = "Sure?", .picture = "U", .default_value = "Y"};
  const Question number{
      .prompt = "Page", .type = FieldType::Number, .picture = "3#", .default_value = "12"};
  const Question no_picture{.prompt = "Code", .default_value = "abc"};
  // In the one-letter question, "y" ends the box at once as Enter and "n" at once as Esc, while
  // "q" waits for Enter. Esc gives back the default, not what was typed. Numbers are moved to the
  // right when accepted, so "7" becomes "  7", but the default returned by Esc keeps its digits on
  // the left as "12 ". Without a picture the field is as long as its default, and "x" overwrites
  // just the first letter.
  const struct {
    const Question& question;
    const char* keys;
    const char* value;
    Key key;
  } cases[] = {
      {yes_no, "y", "Y", Key::Enter},
      {yes_no, "n", "Y", Key::Esc},
      {yes_no, "q<Enter>", "Q", Key::Enter},
      {number, "<Enter>", " 12", Key::Enter},
      {number, "7<Enter>", "  7", Key::Enter},
      {number, "7<Esc>", "12 ", Key::Esc},
      {no_picture, "<Down>", "abc", Key::Enter},
      {no_picture, "x<Down><Enter>", "xbc", Key::Enter},
  };
  for (const auto& each : cases) {
    type(each.keys);
    const Answer answer = input_box(each.question);
    EXPECT_EQ(answer.value, each.value) << each.keys;
    EXPECT_EQ(answer.key, each.key) << each.keys;
  }
}

TEST_F(InputBox, ALongFieldScrollsBehindALongPrompt) {
  move_cursor(1, 14);
  type("0123456789").capture(shot).type("<Enter>");
  const Answer answer = input_box({.prompt = std::string(80, 'p'), .picture = "12X"});
  EXPECT_EQ(answer.value, "0123456789  ");
  // The prompt is cut from 80 to 70 characters to fill the row: 3 + 70 + 1 + 4 + 1 + 1 = 80
  // columns. The last four of the ten typed characters stay in view, while the answer holds the
  // whole field.
  EXPECT_EQ(shot.line(3), "║  " + std::string(70, 'p') + " 6789 ║");
}

}  // namespace
