/*
 * Drives the editing of a single field without a screen: a key string is parsed, each key is
 * applied to a FieldText, and the text with its cursor is compared as one string. The tables cover
 * placeholders, literals, movement and numbers. The last test throws random keys at awkward
 * pictures and checks only the rules that must hold after any key.
 */
#include "runtime/fields/field_text.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/key_names.h"
#include "tests/support/scratch.h"

namespace runtime {
namespace {

using enum FieldType;

/// `result` is the text with a bar before the cursor, and a "!" behind it for each refused key.
struct Edit {
  const char* picture;
  const char* value;
  const char* keys;
  const char* result;
};

// Ins is remembered here, since the caller passes the insert mode along with each key. Refusals
// are collected apart and added at the end, so they do not shift the position of the bar.
std::string edited(FieldType type, const Edit& edit) {
  FieldText field = make_field_text(edit.value, type, edit.picture);
  bool inserting = false;
  std::string refusals;
  for (const Key key : test::parse_keys(edit.keys)) {
    if (key == Key::Ins) inserting = !inserting;
    if (!is_printable(key)) {
      apply_control_key(field, key, inserting);
    } else if (!type_character(field, key_character(key), {.inserting = inserting})) {
      refusals += '!';
    }
  }
  return field.text.insert(field.position, "|") + refusals;
}

void expect_edits(FieldType type, std::initializer_list<Edit> edits) {
  const test::Scratch scratch;
  for (const Edit& edit : edits) {
    EXPECT_EQ(edited(type, edit), edit.result) << edit.picture << " " << edit.keys;
  }
}

// S turns the case of a letter that starts a word, also after a hyphen: "john o-neil" becomes
// "John O-Neil", but "JOHN" becomes "jOHN". In a full field the cursor stays on the last position,
// so the "c" of "abc" replaces the "b".
TEST(FieldText, PlaceholdersDecideWhatIsTyped) {
  expect_edits(Text, {
                         {"4#", "", "1a -", "1 -| !"},
                         {"4A", "", "a1.", "a.|  !"},
                         {"ULX", "", "aBc", "Ab|c"},
                         {"3U", "", "ä", "\x8E|  "},
                         {"12S", "", "john o-neil", "John O-Neil| "},
                         {"5S", "", "JOHN", "jOHN| "},
                         {"2X", "", "abc", "a|c"},
                     });
}

// Characters move from placeholder to placeholder across the literals. Inserting 9 before 1234
// gives (91) 23, and the 4 falls out at the end; Del pulls the rest back as (23) 4. Backspace
// leaves a blank while overtyping but closes the gap in insert mode.
TEST(FieldText, LiteralsStayInPlace) {
  expect_edits(Text, {
                         {"(##) ##", "", "", "(|  )   "},
                         {"(##) ##", "", "123", "(12) 3| "},
                         {"(##) ##", "1234", "<Ins>9", "(9|1) 23"},
                         {"(##) ##", "1234", "<Del>", "(|23) 4 "},
                         {"(##) ##", "1234", "<Right*3><F5>", "(|  )   "},
                         {"##/##/##", "123456", "<Right*2><Backspace>", "1| /34/56"},
                         {"##/##/##", "123456", "<Ins><Right*2><Backspace>", "1|3/45/6 "},
                         {"U.", "", "ab", "|B."},
                     });
}

// End goes behind the text first, then to the last position of the field, then back again. A full
// text has no place behind it, so the cursor stays on its last character. Without a next word,
// Ctrl-Right stops at the last character of the text.
TEST(FieldText, MovesByWordsAndToTheEnds) {
  expect_edits(Text, {
                         {"9X", "ab cd", "<End>", "ab cd|    "},
                         {"9X", "ab cd", "<Right*4><End>", "ab cd|    "},
                         {"9X", "ab cd", "<End*2>", "ab cd   | "},
                         {"9X", "ab cd", "<End*3>", "ab cd|    "},
                         {"3X", "abc", "<End*2>", "ab|c"},
                         {"9X", "ab, cd", "<CtrlRight>", "ab, |cd   "},
                         {"9X", "ab, cd", "<CtrlRight*2>", "ab, c|d   "},
                         {"9X", "ab, cd", "<End><CtrlLeft>", "ab, |cd   "},
                         {"9X", "ab, cd", "<End><CtrlLeft*2>", "|ab, cd   "},
                         {"(3X)", "", "<CtrlRight>", "(|   )"},
                         {"(3X)", "abc", "<End><Home>", "(|abc)"},
                     });
}

// A first digit clears the old number, but not after the cursor has moved: 7 typed on the 1 of
// 12.50 gives 72.50. Typing the separator pushes the digits up to it and fills the decimals with
// zeros. Del closes the gap towards the separator: 12.50 without its 2 becomes 1.50 with a blank
// in front, and 12.57 without its 5 becomes 12.70. A picture without decimals refuses the
// separator.
TEST(FieldText, NumbersAlignAtTheSeparator) {
  expect_edits(Number, {
                           {"####.##", "  12.50", "3", "3|      "},
                           {"####.##", "  12.50", "34.", "  34.|00"},
                           {"####.##", "  12.50", "34.. x", "  34.|00!!!"},
                           {"####.##", "  12.50", "-0.5", "  -0.5|0"},
                           {"####.##", "  12.50", "12345", "1234.5| "},
                           {"####.##", "  12.50", "<Right*2>7", "  7|2.50"},
                           {"####.##", "  12.50", "<Right*3><Del>", "   |1.50"},
                           {"####.##", "  12.57", "<Right*4><Del>", "  12.|70"},
                           {"####.##", "  12.50", "<End><Backspace>", "  12.|50"},
                           {"###", " 12", "1.", "1|  !"},
                           {"ZZZ", "  0", "", "|   "},
                           {"###.##", "1.5", "", "|  1.50"},
                       });
}

TEST(FieldText, NoKeysBreakAnyPicture) {
  const test::Scratch scratch;
  const auto keys = test::parse_keys(
      "1-. a<Left><Right><Home><End><CtrlLeft><CtrlRight><Tab><ShiftTab><Backspace><Del><F5>");
  // The fixed seed gives the same keys on every run, so a failure can be repeated.
  std::mt19937 random(1);
  for (const char* picture : {"", "--", "X", ".##", "##.", "#.#.#", "(##) ##-", "0X", "9S"}) {
    for (const FieldType type : {Text, Number}) {
      // The field shows three positions, fewer than most of the pictures have, so scrolling is
      // exercised too.
      FieldText field = make_field_text("1", type, picture, 3);
      for (int i = 0; i < 500; ++i) {
        const Key key = keys[random() % keys.size()];
        if (is_printable(key)) {
          (void)type_character(field, key_character(key), {.inserting = i % 2 == 0});
        } else {
          apply_control_key(field, key, i % 2 == 0);
        }
        // These asserts leave the test at the first broken rule, before a further key works on a
        // damaged field. Text and picture must keep the same length, as they are matched position
        // by position.
        ASSERT_EQ(field.text.size(), field.picture.size()) << picture;
        ASSERT_GE(field.position, field.first_shown) << picture;
        // The cursor has to lie inside the part that is shown. This holds for the empty picture as
        // well, so its width cannot be zero.
        ASSERT_LT(field.position, field.first_shown + field.width) << picture;
      }
    }
  }
}

}  // namespace
}  // namespace runtime
