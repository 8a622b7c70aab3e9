/*
 * Checks how numbers, dates and times are written and read once the utility's own text setup has
 * run; the fixture sets KVCOUNTRY first, so that the setup finds it in place.
 */
#include "utility_runtime/text.h"

#include <gtest/gtest.h>

#include "runtime/text/dates.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/times.h"
#include "tests/support/scripted_console.h"

namespace {

using namespace runtime;

struct UtilityText : test::ConsoleTest {
  UtilityText() {
    scratch.set_variable("KVCOUNTRY", "49");
    utility_runtime::init_text_and_dates();
  }
};

TEST_F(UtilityText, NothingIsCutAndAnOddBlankGoesRight) {
  EXPECT_EQ(long_to_text(12345, 3), "12345");
  EXPECT_EQ(real_to_text(1234.5, 4, 1), "1234,5");
  EXPECT_EQ(centre_in_width("AB", 5), " AB  ");
}

TEST_F(UtilityText, OnlyWholeNumbersAreRead) {
  EXPECT_EQ(text_to_long(" -1 2 "), -12);
  EXPECT_EQ(text_to_real(" 1 2,5 "), 12.5);
  // The last text is one more than the largest signed 32-bit number, and it gives 0 just as the
  // malformed texts do.
  for (const char* text : {"12X", "1,5", "2147483648"}) EXPECT_EQ(text_to_long(text), 0) << text;
  EXPECT_EQ(text_to_real("1,5X"), 0);
}

TEST_F(UtilityText, DatesAndTimes) {
  EXPECT_EQ(date_to_display("31121999"), "31.12.1999");
  // In the day and the month a trailing blank counts as a zero, so "2 " is 20 and "1 " is 10,
  // while the year "94  " is 1994.
  EXPECT_EQ(date_parts("2 1 94  "), (Date{1994, 10, 20}));
  EXPECT_EQ(date_key_ascending("01012000"), "730135  ");
  EXPECT_EQ(date_key_ascending("01010100"), " 36160  ");
  set_clock({.hour = 0, .minute = 5});
  EXPECT_EQ(clock_text(ClockKind::TwelveHours), " 0:05 am");
}

}  // namespace
