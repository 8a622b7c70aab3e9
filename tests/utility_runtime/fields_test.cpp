/*
 * Checks two habits of the utility library's field editor: how Tab moves, and how much of a
 * picture it uses.
 */
#include <gtest/gtest.h>

#include "runtime/fields/editor.h"
#include "tests/support/scripted_console.h"
#include "utility_runtime/start_up.h"

namespace utility_runtime {
namespace {

using namespace runtime;
using UtilityFieldTest = test::ConsoleTest;

TEST_F(UtilityFieldTest, TabMovesWithinTheField) {
  start_utility_library();
  std::string value = "        ";
  // Tab goes 8 columns on, from 1 to 9, the third digit of the year. Typing 1 leaves the cursor in
  // column 10, Shift-Tab goes back to column 2, and the 2 lands there.
  type("<Tab>1<CtrlEnter><ShiftTab>2<Down>");
  get_field(value, {.picture = "##/##/####"});
  EXPECT_EQ(value, " 2    1 ");
  EXPECT_EQ(field_editor().last_key, Key::Down);
}

TEST_F(UtilityFieldTest, OnlyTwentyCharactersOfAPictureCount) {
  start_utility_library();
  std::string value = "012345678912345";
  type("<Enter>");
  // The first 20 characters end at the first # after "ext", which leaves 3 + 3 + 4 + 1 = 11 digits
  // of the value.
  get_field(value, {.picture = "(###) ###-#### ext #####"});
  EXPECT_EQ(value, "01234567891");
  EXPECT_EQ(test::screen().line(1), "(012) 345-6789 ext 1");
}

}  // namespace
}  // namespace utility_runtime
