/*
 * Checks the text helpers behind a list of choices and the box that lets the user pick one.
 * Choices are one string with bars between them, and the box returns the number of the picked
 * item, counted from 1, with its text in `code`. The box also works through shared state:
 * `choose_settings()` says whether Esc may end it, and `field_editor()` receives the key that did.
 */
#include "runtime/dialogs/choose_box.h"

#include <gtest/gtest.h>

#include "runtime/dialogs/choice_text.h"
#include "runtime/fields/editor.h"
#include "runtime/windows/window.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;
using test::Picture;

class ChooseBox : public test::DialogTest {
 protected:
  std::string code = "old";
};

TEST(ChoiceText, ItemsArePaddedToTheLongest) {
  // Bars at either end are dropped, but an empty item between two others stays as blanks. "|a|bb|"
  // has the items "a" and "bb", and "a" is padded to two characters.
  const std::pair<const char*, const char*> cases[] = {
      {"Call:|Meeting:|ToDo:", "Call:   |Meeting:|ToDo:   "},
      {"|a|bb|", "a |bb"},
      {"a||b", "a| |b"},
      {"", ""},
  };
  for (const auto& [choices, normalised] : cases) EXPECT_EQ(normalize_choices(choices), normalised);

  EXPECT_EQ(nth_choice("am|pm", 2, 2), "pm");
  EXPECT_EQ(nth_choice("am|pm", 2, 3), "");
  // Case is ignored but padding is not: "cALL:   " matches the padded item and "Call:" does not. A
  // value that spans a bar, such as "Y|N", is no item.
  EXPECT_TRUE(value_in_choices("Call:|Meeting:", "cALL:   "));
  EXPECT_FALSE(value_in_choices("Call:|Meeting:", "Call:"));
  EXPECT_FALSE(value_in_choices("Y|N|D", "Y|N"));
}

TEST_F(ChooseBox, ShowsDescriptionsAndGivesTheCode) {
  move_cursor(20, 5);
  field_editor().field_number = 4;
  // Up stops at the first item, so Down leads to the second. Esc is not allowed here, and the
  // blank and "q" begin no item, so the box stays open until F10.
  type("<Up><Down><Esc> q<F1>").expect_text("Choose Help").type(" ").capture(shot).type("<F10>");
  EXPECT_EQ(choose_from_list("Yes|N|?", "Yes|No|Unknown", code), "ERROR");

  EXPECT_EQ(code, "N  ");
  EXPECT_EQ(field_editor().field_number, 3);
  EXPECT_EQ(field_editor().last_key, Key::None);
  EXPECT_EQ(shot.picture({23, 4, 10, 5}), Picture({"┌Choose──┐",  //
                                                   "│Yes     │",  //
                                                   "│No      │",  //
                                                   "│Unknown │",  //
                                                   "└────────┘"}));
  EXPECT_EQ(shot.attribute_of("No"), on(Black, LightGrey));
  EXPECT_EQ(shot.attribute_of("Yes"), on(White, Blue));
}

TEST_F(ChooseBox, EndsWithAFirstLetterOrWithEscWhenAllowed) {
  choose_settings().escape_allowed = true;
  // A first letter ends the box as Enter would. Leading blanks are skipped, so "1" finds " 1",
  // which comes before "10".
  type("<Down>1");
  EXPECT_EQ(run_choose_box(" 9| 1|10", "", code), 2);
  EXPECT_EQ(field_editor().last_key, Key::Enter);

  // In the PC code pages ä has the number 132, which is also the scan code of Ctrl+PgUp, so the
  // key must not be taken for that letter.
  type("<CtrlPgUp>b");
  EXPECT_EQ(run_choose_box("ä|B"_pc, "", code), 2);

  // A single choice is taken without a key, and `code` keeps its value from the call before.
  EXPECT_EQ(run_choose_box("only", "", code), 1);
  EXPECT_EQ(code, "B");

  type("<Esc>");
  EXPECT_EQ(run_choose_box("A|B", "", code), 0);
  EXPECT_EQ(code, "");
  EXPECT_EQ(field_editor().last_key, Key::Esc);
}

TEST_F(ChooseBox, ALongListScrollsLeftOfACursorAtTheEdge) {
  std::string choices;
  for (int number = 101; number <= 124; ++number) choices += std::to_string(number) + '|';
  move_cursor(75, 20);
  test::Screenshot scrolled;
  // Rows 1 to 23 show 23 of the 24 items. Down stops at item 24, which scrolls the list by one to
  // begin with 102, and 23 times Up leads back to the first.
  capture(shot).type("<Down*30>").capture(scrolled).type("<Up*23><Enter>");
  EXPECT_EQ(run_choose_box(choices, "", code), 1);

  EXPECT_EQ(shot.picture({65, 23, 10, 2}), Picture({"│123     │", "└────↓───┘"}));
  EXPECT_EQ(scrolled.picture({65, 23, 10, 2}), Picture({"│124     │", "└───↑────┘"}));
  EXPECT_EQ(scrolled.text(66, 1, 3), "102");
}

TEST_F(ChooseBox, ATitledBoxHasItsOwnHelpAndAllowsEsc) {
  int helped = 0;
  type("<F1>").capture(shot).type("<Esc>");
  EXPECT_EQ(choose_with_title(5, "Which one?", "A|B", [&] { ++helped; }), 0);
  EXPECT_EQ(helped, 1);
  EXPECT_EQ(shot.text(35, 5, 10), "Which one?");
  EXPECT_EQ(shot.text(44, 8, 1), "A");
  // Esc is allowed for this one call, and the setting is off again afterwards.
  EXPECT_FALSE(choose_settings().escape_allowed);
}

}  // namespace
