/*
 * Runs the calendar popup on a scripted console. Keys, screen captures and text checks are queued
 * before the call, and calendar_popup works through them until it ends with the serial of the
 * chosen date, or with nullopt when it is left without a choice. Some tests compare the drawn
 * month cell by cell, others only the date that comes back.
 */
#include "contacts/screens/calendar.h"

#include <gmock/gmock.h>

#include "runtime/text/national.h"
#include "tests/support/scripted_console.h"

namespace contacts {
namespace {

using namespace runtime;
using test::Picture;
using CalendarTest = test::ConsoleTest;

TEST_F(CalendarTest, ShowsTheMonthInAnyCountry) {
  // The order of the country must not change the heading, which stays "March 15, 1995".
  country().date_order = platform::DateOrder::DayMonthYear;
  test::Screenshot march;
  capture(march).type("<Esc>");
  EXPECT_EQ(calendar_popup(today_serial()), std::nullopt);
  // clang-format off
  EXPECT_EQ(march.picture({44, 6, 29, 16}), Picture({"╔═▌F1 = ShortCut Key List.▐═╗",
                                                     "║      March 15, 1995:      ║",
                                                     "╟───┬───┬───┬───┬───┬───┬───╢",
                                                     "║Sun│Mon│Tue│WED│Thu│Fri│Sat║",
                                                     "╟───┼───┼───┼───┼───┼───┼───╢",
                                                     "║   │   │   │  1│  2│  3│  4║",
                                                     "╟───┼───┼───┼───┼───┼───┼───╢",
                                                     "║  5│  6│  7│  8│  9│ 10│ 11║",
                                                     "╟───┼───┼───┼───┼───┼───┼───╢",
                                                     "║ 12│ 13│ 14│ 15│ 16│ 17│ 18║",
                                                     "╟───┼───┼───┼───┼───┼───┼───╢",
                                                     "║ 19│ 20│ 21│ 22│ 23│ 24│ 25║",
                                                     "╟───┼───┼───┼───┼───┼───┼───╢",
                                                     "║ 26│ 27│ 28│ 29│ 30│ 31│   ║",
                                                     "╚═══╧═══╧═══╧═══╧═══╡Today!╞╝",
                                                     ""}));
  // clang-format on
  EXPECT_EQ(march.attribute(59, 15), 0x3E);
  // Column 59 holds the last digit of the 15th and column 63 that of the 16th, so the chosen day
  // differs in colour from its neighbour.
  EXPECT_EQ(march.attribute(63, 15), 0x30);
}

TEST_F(CalendarTest, GrowsForASixthWeekAndBringsItsHintBackAfterHelp) {
  test::Screenshot april;
  test::Screenshot may;
  // The hint in the frame goes with the first key. April 30 falls in a sixth week, since April
  // 1995 begins on a Saturday, and one more day leads to May.
  type("<Right>").expect_no_text("ShortCut").capture(april).type("<Right>").capture(may);
  type("<F1>").expect_text("ShortCut").type("q");
  EXPECT_EQ(calendar_popup(ymd_to_serial({1995, 4, 29})), std::nullopt);
  EXPECT_EQ(april.picture({44, 21, 29, 2}),
            Picture({"║ 30│   │   │   │   │   │   ║", "╚═══╧═══╧═══╧═══╧═══╡Future╞╝"}));
  EXPECT_TRUE(may.contains("May 1, 1995:"));
  // Row 22 held the bottom frame in April; May needs five weeks, so the larger box must be gone
  // from there.
  EXPECT_EQ(may.line(22), "");
  EXPECT_TRUE(was_shown("6.Enter/Esc   Choose/Exit"));
}

// Each case types its keys and then Enter, which chooses the date reached. Up and Down move by
// seven days: from March 15, two Ups, a Down and a Left give March 1, 8 and 7.
TEST_F(CalendarTest, MovesByItsKeysAndKeepsToRealDates) {
  struct Case {
    Date from;
    std::string_view keys;
    Date to;
  };
  // Page keys count days, not calendar months: PgDn and CtrlPgUp together go back 335 days (30 -
  // 365), to April 14 and not April 15. The last two cases stop at the ends of the range, December
  // 31, 9999 and January 1 of year 1.
  for (const Case& move : std::initializer_list<Case>{
           {{1996, 2, 28}, "<Right>", {1996, 2, 29}},
           {{1995, 3, 15}, "<Up><Up><Down><Left>", {1995, 3, 7}},
           {{1995, 3, 15}, "<PgDn><CtrlPgUp>", {1994, 4, 14}},
           {{1995, 3, 15}, "<CtrlEnd><Home>", {2000, 3, 13}},
           {{1901, 1, 1}, "<Left>", {1900, 12, 31}},
           {{1900, 12, 31}, "<Right><Right>", {1901, 1, 2}},
           {{9999, 1, 1}, "<End>", {9999, 12, 31}},
           {{0, 1, 1}, "<CtrlHome>", {1, 1, 1}},
       }) {
    type(move.keys).type("<Enter>");
    EXPECT_EQ(calendar_popup(ymd_to_serial(move.from)), ymd_to_serial(move.to)) << move.keys;
  }
}

}  // namespace
}  // namespace contacts
