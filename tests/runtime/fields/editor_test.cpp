/*
 * Runs get_field on scripted keys and checks the edited value, the key that ended the edit, the
 * cursor and the screen. Much of the outcome is not returned but left in the shared
 * field_editor(): last key, field number, resume position and whether the text changed. The tests
 * therefore set that object up before an edit and read it afterwards. Its hooks stand in for the
 * character table and watch the waits for keys.
 */
#include "runtime/fields/editor.h"

#include <gtest/gtest.h>

#include "runtime/input/cursor.h"
#include "runtime/windows/window_text.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using test::screen;
using test::Screenshot;

class FieldEditorTest : public test::ConsoleTest {
 protected:
  // get_field changes its argument in place, so the value is taken as a copy and returned. The
  // keys must be queued before the call.
  std::string edit(std::string value, const FieldView& view) {
    get_field(value, view);
    return value;
  }

  FieldEditor& editor = field_editor();
};

TEST_F(FieldEditorTest, ExitKeysStepTheFieldNumber) {
  // Several keys are recorded under another name: Tab as Down, Shift-Tab as Up, Ctrl-Enter as F10.
  // The number does not fall below 1. F5, Alt-X and Alt-F1 do not end the edit here, so the key
  // after them does.
  const struct {
    const char* keys;
    Key last_key;
    int from, to;
  } cases[] = {
      {"<Enter>", Key::Enter, 2, 3},        {"<Tab>", Key::Down, 2, 3},
      {"<ShiftTab>", Key::Up, 2, 1},        {"<Up>", Key::Up, 1, 1},
      {"<CtrlEnter>", Key::F10, 2, 2},      {"<F5><AltX><Esc>", Key::Esc, 2, 2},
      {"<AltF1><AltF2>", Key::AltF2, 2, 2},
  };
  for (const auto& c : cases) {
    editor.field_number = c.from;
    type(c.keys);
    edit("  ", {.picture = "XX"});
    EXPECT_EQ(editor.last_key, c.last_key) << c.keys;
    EXPECT_EQ(editor.field_number, c.to) << c.keys;
    EXPECT_EQ(editor.backward, c.last_key == Key::Up) << c.keys;
    EXPECT_FALSE(editor.changed);
  }

  // Alt-X is added only after the loop, where one case relies on its being ignored.
  add_field_exit_key(Key::AltX);
  type("Åä╗¡<AltX>");  // the codes of Shift-Tab, Ctrl-PgUp, F1 and Alt-X
  EXPECT_EQ(edit("    ", {.picture = "4X"}), "Åä╗¡"_pc);
  EXPECT_TRUE(editor.changed);
}

TEST_F(FieldEditorTest, OnePositionEndsAtTheFirstAcceptedCharacter) {
  // The "x" is refused with the one bell, and Right does not leave the field. The digit ends it
  // without an exit key, which is why last_key is None.
  type("x<Right><AltF1>7");
  EXPECT_EQ(edit(" ", {.picture = "#"}), "7");
  EXPECT_EQ(editor.last_key, Key::None);
  EXPECT_EQ(editor.field_number, 1);
  EXPECT_EQ(bells(), 1);
}

TEST_F(FieldEditorTest, ALetterThatTheCodePageLacksIsRefusedOutLoud) {
  type("<Untypable>re<Enter>").type("<Untypable>7");
  EXPECT_EQ(edit("   ", {.picture = "3X"}), "re ");
  EXPECT_EQ(edit(" ", {.picture = "#"}), "7");
  EXPECT_EQ(bells(), 2);
}

TEST_F(FieldEditorTest, EscKeepsATextAndZeroesANumber) {
  // One part of the script serves each of the three edits below. Esc keeps the "ab" typed over
  // "xyz", but turns the number into zero, laid out by its picture.
  type("ab<Esc>").type("7<Esc>").type("7<Enter>");
  EXPECT_EQ(edit("xyz", {.picture = "3X"}), "abz");
  const FieldView number{.type = FieldType::Number, .picture = "##.#"};
  EXPECT_EQ(edit("12.5", number), " 0.0");
  EXPECT_EQ(edit("12.5", number), " 7.0");
}

TEST_F(FieldEditorTest, ScrollsInsideItsWindowAndChangesAttributeWhenLeft) {
  const OwnedWindow box = open_window({.area = {10, 5, 8, 1}});
  set_window_shown(true, box);
  set_cursor_shape(CursorShape::Hidden);
  Screenshot scrolled, home;
  type("<Ins>abcdef").capture(scrolled).type("<Home>").capture(home).type("<End><Enter>");
  // Column 3 of a window at column 10 is screen column 12, and the field shows four of its eight
  // positions. After six letters the cursor is at the seventh, so positions 4 to 7 are shown and
  // the cursor stands at 12 + 3 = 15.
  EXPECT_EQ(edit("        ", {.column = 3, .picture = "8X", .width = 4, .window = box}),
            "abcdef  ");

  EXPECT_EQ(scrolled.text(9, 5, 10), "│  def   │");
  EXPECT_EQ(scrolled.cursor, (Cursor{15, 5, CursorShape::Block}));
  EXPECT_EQ(scrolled.attribute(12, 5), on(White, Black));
  EXPECT_EQ(home.text(9, 5, 10), "│  abcd  │");
  EXPECT_EQ(home.cursor.column, 12);

  // The redraw proves that the window itself holds the text. Left by Enter, the field shows its
  // start again, in the colours of a field at rest and with the hidden cursor restored; insert
  // mode stays on.
  redraw_all_windows();
  EXPECT_EQ(screen().text(9, 5, 10), "│  abcd  │");
  EXPECT_EQ(screen().attribute(12, 5), on(Black, LightGrey));
  EXPECT_EQ(screen().cursor.shape, CursorShape::Hidden);
  EXPECT_TRUE(insert_mode());
}

TEST_F(FieldEditorTest, ABlankTextShowsItsLiteralsOnlyWhileEdited) {
  expect_text("  /  ").type("<Enter>");
  edit("    ", {.picture = "##/##"});
  EXPECT_EQ(screen().line(1), "");
}

TEST_F(FieldEditorTest, ATextOnTheScreenOutlivesAWindowAboveIt) {
  type("kept<Enter>");
  // The window is open but not yet shown during the edit, so the text goes to the bare screen and
  // must be saved when the window covers it.
  OwnedWindow cover = open_window({.area = {1, 1, 20, 3}});
  edit("    ", {.row = 2, .picture = "4X"});
  set_window_shown(true, cover);
  set_window_shown(false, cover);
  EXPECT_EQ(screen().line(2), "kept");
}

TEST_F(FieldEditorTest, APasswordNeverShows) {
  // Alt-F1 asks this hook, which picks nothing, so the edit goes on with the next key.
  editor.pick_character = [] { return std::nullopt; };
  // Insertion makes "qqq", Left and Del take the third letter away, and two more make four.
  // Typing, inserting, deleting and redrawing each get a chance to show a letter.
  type("qq<Ins>q<AltF1><Left><Del>qq<Enter>");
  EXPECT_EQ(edit("      ", {.picture = "6B"}), "qqqq  ");
  redraw_all_windows();
  EXPECT_FALSE(was_shown("q"));
  EXPECT_FALSE(screen().contains("q"));
}

TEST_F(FieldEditorTest, PickedCharactersAreTypedAsTheyAre) {
  // One pick for each Alt-F1; a further call would read the front of an empty deque. The "a" stays
  // small though the picture has U, and F2 ends the edit as if it had been pressed.
  std::deque<Key> picks{character_key('a'), character_key(U'☺'_pc), Key::F2};
  editor.pick_character = [&] {
    const Key key = picks.front();
    picks.pop_front();
    return key;
  };
  type("<AltF1*3>");
  EXPECT_EQ(edit("   ", {.picture = "3U"}), "a☺ "_pc);
  EXPECT_EQ(editor.last_key, Key::F2);
}

TEST_F(FieldEditorTest, ResumesWhereItWasLeftAndTellsTheWaitHook) {
  std::vector<int> columns;
  editor.wait_hook = [&](int column, int, Window*) { columns.push_back(column); };
  // The field starts at column 11, so position 3 is column 13. The hook runs before each of the
  // two keys, at 13 and, after the "x", at 14, which leaves position 4 for the next time.
  editor.resume_position = 3;
  type("x<Enter>");
  EXPECT_EQ(edit("abcde", {.column = 11, .picture = "5X"}), "abxde");
  EXPECT_EQ(columns, (std::vector{13, 14}));
  EXPECT_EQ(editor.resume_position, 4);
}

TEST_F(FieldEditorTest, AMismatchEndsItUnedited) {
  field_settings().check_pictures = true;
  // One character does not fill the two placeholders. No key is scripted, so the edit has to end
  // without waiting for one.
  EXPECT_EQ(edit("1", {.picture = "#/#"}), "1");
  EXPECT_EQ(editor.last_key, Key::Esc);
  EXPECT_FALSE(field_settings().mismatch);
  EXPECT_TRUE(field_settings().blank_when_empty);
}

TEST_F(FieldEditorTest, AProfileCanInsistThatANumberFits) {
  field_settings().profile.number_must_fit = true;
  // Both parts belong to a single edit: the first Enter is refused with a bell, and "125" then
  // replaces the number. The digits pass over the separator, giving 1.25.
  type("-25<Enter>").type("125<Enter>");
  EXPECT_EQ(edit("0.00", {.type = FieldType::Number, .picture = "#.##"}), "1.25");
  EXPECT_EQ(bells(), 1);
}

}  // namespace
}  // namespace runtime
