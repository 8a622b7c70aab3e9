/*
 * Checks date and clock texts against a scripted clock, using the C++ calendar and a second
 * formula as references. Much of it goes through day numbers: a text becomes a serial, which is
 * then read back as a date, a name, a weekday or a span. The order of day, month and year depends
 * on KVCOUNTRY, and the century of a short year on the clock, so the tests that vary these set
 * them before asking for a date.
 */
#include "runtime/text/dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "platform/state.h"
#include "runtime/text/times.h"
#include "tests/support/scripted_console.h"

namespace {

using namespace runtime;

/// Today is 15 March 1995.
using Dates = test::ConsoleTest;

/// What the keys in existing data sets were made with.
DayNumber stored_day_number(const Date& date) {
  // The two products are truncated separately. For 1 January 2000 they give 30 + 730104, and the
  // day makes 730135. Truncating their sum instead would shift some days by one, such as 1 March
  // 2000.
  const double days = std::trunc(date.month * 30.57) + std::trunc(date.year * 365.25 - 395.25);
  // From March on the month term is too large: trunc(3 * 30.57) is 91, but 30 + 31 + 28 is 89. Two
  // days come off, or one in a leap year.
  const int correction = date.month <= 2 ? 0 : is_leap_year(date.year) ? 1 : 2;
  return static_cast<DayNumber>(days) + date.day - correction;
}

TEST_F(Dates, EveryDayOfFourCenturiesHasItsNumberItsInverseAndItsWeekday) {
  using namespace std::chrono;
  // ASSERT ends the test at the first wrong day instead of reporting up to 146097 of them.
  for (sys_days day = 1800y / 1 / 1; day < sys_days(2200y / 1 / 1); day += days(1)) {
    const year_month_day civil(day);
    const Date date{int(civil.year()), int(unsigned(civil.month())), int(unsigned(civil.day()))};
    const DayNumber serial = ymd_to_serial(date);
    ASSERT_EQ(serial, stored_day_number(date)) << date_text(date);
    ASSERT_EQ(serial_to_ymd(serial), date) << date_text(date);
    // Weekdays run from 1 for Sunday to 7 for Saturday, while c_encoding starts at 0.
    ASSERT_EQ(serial_weekday(serial), weekday(day).c_encoding() + 1) << date_text(date);
  }
  // The numbers have a gap after a century year that is no leap year: 31 December 1900 is 693974
  // and 1 January 1901 is 693976. The number between them must read as the later day.
  EXPECT_EQ(serial_to_date(date_to_serial("12311900") + 1), "01011901");
}

TEST_F(Dates, Validity) {
  // A short year may be followed by blanks or by nothing, and a blank may stand for a leading
  // zero.
  for (const char* date : {"02292000", "02291996", "123199", "123199  ", " 1 51994"}) {
    EXPECT_TRUE(is_valid_date(date)) << date;
  }
  for (const char* date :
       {"02291900", "022995", "04311995", "01001995", "13011995", "        ", ""}) {
    EXPECT_FALSE(is_valid_date(date)) << date;
  }
  EXPECT_TRUE(is_complete_date("01051994"));
  EXPECT_FALSE(is_complete_date("010594  "));
  EXPECT_FALSE(is_complete_date("010594"));
}

TEST_F(Dates, KeysAreTheDayNumberAndItsComplement) {
  // Keys are text padded to eight characters. Day 00 gives the same key as day 01, and a blank
  // date still gets a number. The descending key is 99999999 less the number: 99999999 - 730135 =
  // 99269864.
  EXPECT_EQ(date_key_ascending("01012000"), "730135  ");
  EXPECT_EQ(date_key_ascending("01002000"), "730135  ");
  EXPECT_EQ(date_key_ascending("01010100"), "36160   ");
  EXPECT_EQ(date_key_ascending("        "), "693580  ");
  EXPECT_EQ(date_key_descending("01012000"), "99269864");
}

TEST_F(Dates, AShortYearLiesInTheCenturyOfTheProgramsStart) {
  init_date_module();
  // The clock moves only after the module has started in 1995, so 94 must still mean 1994.
  set_clock({.year = 2001});
  EXPECT_EQ(date_parts("010594 7"), (Date{1994, 1, 5}));
}

TEST_F(Dates, FollowTheCountrysOrder) {
  const struct {
    const char *country, *today, *shortened, *shown;
  } cases[] = {
      {"1", "03151995", "031595", "03/15/1995"},
      {"49", "15031995", "150395", "15/03/1995"},
      {"46", "19950315", "950315", "1995/03/15"},
  };
  for (const auto& [country, today, shortened, shown] : cases) {
    scratch.set_variable("KVCOUNTRY", country);
    // Drops the state kept for the previous country, so that each row starts afresh.
    platform::forget_program_state();
    EXPECT_EQ(today_date(), today);
    EXPECT_EQ(date_to_serial(shortened), today_serial());
    EXPECT_EQ(date_to_display(today), shown);
  }
}

TEST_F(Dates, Names) {
  // The text is padded to 30 characters, the length of the September example below.
  EXPECT_EQ(long_date_text("01012000"), "Saturday, January  1, 2000.   ");
  EXPECT_EQ(long_date_text("09301992"), "Wednesday, September 30, 1992.");
  EXPECT_EQ(month_name(date_to_serial("05011995")), "May      ");
  const DayNumber may_31 = date_to_serial("05311995");
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((Date{serial_year(may_31), serial_month(may_31), serial_day(may_31)}),
            (Date{1995, 5, 31}));
  EXPECT_EQ(day_name(-100), "Invalid  ");
}

TEST_F(Dates, Differences) {
  const struct {
    const char *from, *to;
    DateSpan span;
    int leap_days;
  } cases[] = {
      {"03151990", "03151995", {5, 0, 0}, 1}, {"12201995", "01051997", {1, 0, 16}, 1},
      {"01311995", "03011995", {0, 1, 1}, 0}, {"03011992", "02101995", {2, 11, 9}, 0},
      {"02291992", "02291996", {4, 0, 0}, 1}, {"01011899", "01011901", {2, 0, 0}, 0},
      {"01011999", "01012001", {2, 0, 0}, 1}, {"01012099", "01012101", {2, 0, 0}, 0},
  };
  // A span is the same in both directions. From 1899 to 1901 the day numbers differ by 731, yet no
  // leap day may be counted; between two 29ths of February four years apart, one is.
  for (const auto& [from, to, span, leap_days] : cases) {
    EXPECT_EQ(date_difference(date_to_serial(from), date_to_serial(to)), span) << from;
    EXPECT_EQ(date_difference(date_to_serial(to), date_to_serial(from)), span) << from;
    EXPECT_EQ(count_leap_days(date_to_serial(to), date_to_serial(from)), leap_days) << from;
  }

  const DayNumber from = date_to_serial("12201995");
  const DayNumber to = date_to_serial("01051997");
  EXPECT_EQ(date_difference_years_text(from, to), "   1");
  EXPECT_EQ(date_difference_months_text(from, to), " 0");
  EXPECT_EQ(date_difference_days_text(from, to), "16");
}

TEST_F(Dates, ClockTexts) {
  const struct {
    int hour;
    const char *plain, *twelve, *with_seconds;
  } cases[] = {
      {0, " 0:05:09", "12:05 am", "12:05:09 am"},
      {11, "11:05:09", "11:05 am", "11:05:09 am"},
      {12, "12:05:09", "12:05 pm", "12:05:09 pm"},
      {13, "13:05:09", " 1:05 pm", " 1:05:09 pm"},
  };
  for (const auto& [hour, plain, twelve, with_seconds] : cases) {
    set_clock({.hour = hour, .minute = 5, .second = 9});
    EXPECT_EQ(clock_text(ClockKind::TwentyFourHours), plain);
    EXPECT_EQ(clock_text(ClockKind::TwelveHours), twelve);
    EXPECT_EQ(clock_text(ClockKind::TwelveHoursWithSeconds), with_seconds);
  }
  // Continues from the last row, 13:05:09, which is 46800 + 300 + 9 seconds.
  advance_clock(0.25);
  EXPECT_EQ(seconds_since_midnight(), 47109.25);
  EXPECT_EQ(time_digits_to_display(now_time_digits()), "13:05:09.25");
  EXPECT_EQ(time_digits_to_display("010509"), "01:05:09");
}

}  // namespace
