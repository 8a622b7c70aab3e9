/*
 * Checks the small helpers behind the screens: texts cut, joined and wrapped to a width, dates and
 * times from the country and the clock, and the message boxes. The text helpers are called with
 * plain values. The clock and the boxes run on the scripted console, and the tests read the next
 * key afterwards to see whether a key was used up or left in the queue.
 */
#include <gmock/gmock.h>

#include "contacts/records/current.h"
#include "contacts/screens/field_dates.h"
#include "contacts/screens/field_texts.h"
#include "contacts/screens/message_box.h"
#include "contacts/screens/status_clock.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/screen_settings.h"
#include "tests/support/scripted_console.h"

namespace contacts {
namespace {

using platform::DateOrder;
using runtime::Key;
using test::Picture;
using FieldHelpersTest = test::ConsoleTest;

TEST_F(FieldHelpersTest, CutsAndJoinsKeepTheirWidth) {
  // The result is one position wider than the limit: five letters and then either the mark or a
  // blank. Trailing blanks do not count as overflow, so "Salem" gets no mark.
  EXPECT_EQ(cut_with_overflow_mark("Columbus", 5), "Colum»"_pc);
  EXPECT_EQ(cut_with_overflow_mark("Salem   ", 5), "Salem ");
  // Blanks move from the middle to the end, which keeps the length at 5 + 5 + 2 = 12.
  EXPECT_EQ(join_trimmed("Lee  ", "Ann  ", ", "), "Lee, Ann    ");

  EXPECT_EQ(note_page_label(FileId::NotePage6), " SCREEN #6:─────────"_pc);
  // A heading typed by the user takes the place of the screen number in the label, and the line
  // behind it grows to fill the same width.
  set_field(kNotePage5.concerning, "Fair");
  EXPECT_EQ(note_page_label(FileId::NotePage5), " Fair:──────────────"_pc);
}

TEST_F(FieldHelpersTest, FullNameLeavesOutBlankParts) {
  EXPECT_EQ(build_full_name("Dr. ", " Ann ", "B", "Lee  "), "Dr. Ann B. Lee");
  // A single initial gets a full stop, and a blank part leaves no blank behind.
  EXPECT_EQ(build_full_name("    ", "  ", "B", "Lee"), "B. Lee");
  EXPECT_EQ(build_full_name("Mr.", "", " ", "Lee"), "Mr. Lee");
  EXPECT_EQ(build_full_name(" ", " ", " ", " "), "");
}

TEST_F(FieldHelpersTest, WrapsAtBlanksButNeverAtAnEarlyOne) {
  const WrappedText words = word_wrap_text("  one two three four five six seven eight ", 32);
  // A limit of 32 gives lines of up to 33 characters, which is the length of this one. Unused
  // lines hold a single blank.
  EXPECT_EQ(words[0], "one two three four five six seven");
  EXPECT_EQ(words[1], "eight");
  EXPECT_EQ(words[2], " ");

  const WrappedText run = word_wrap_text("0123456789 " + std::string(400, 'x'), 32);
  // The only blank comes after ten characters, too early for a break. The line is therefore cut in
  // the middle of the run: 11 + 22 = 33 characters.
  EXPECT_EQ(run[0], "0123456789 " + std::string(22, 'x'));
  EXPECT_EQ(run[9], std::string(33, 'x'));
}

TEST_F(FieldHelpersTest, BirthdaysFollowTheCountrysOrder) {
  struct Case {
    DateOrder order;
    std::vector<std::string_view> good;
    std::vector<std::string_view> bad;
    std::string_view short_date;
    std::string_view completed;
  };
  // Month or day may stand alone, and February 29 passes without a year. With a year it must
  // exist: 2000 was a leap year, 1900 was not. Half-typed parts such as "123" or a year of three
  // digits fail.
  const std::vector<Case> cases{
      {DateOrder::MonthDayYear,
       {"", "12", "0229", "02292000"},
       {"1", "13", "123", "0431", "0230", "0100", "02291900", "1231199"},
       "123165",
       "12311965"},
      {DateOrder::DayMonthYear,
       {"31", "2902", "3112"},
       {"32", "1231", "3104"},
       "311265",
       "31121965"},
      {DateOrder::YearMonthDay, {"1231", "20000229"}, {"3112"}, "651231", "19651231"},
  };
  for (const Case& each : cases) {
    runtime::country().date_order = each.order;
    const auto valid = [](std::string_view typed) {
      // The check expects the full field width of eight and may change the text, so each value
      // gets its own padded copy.
      std::string date = runtime::fit_to_width(typed, 8);
      return month_day_valid(date);
    };
    for (const std::string_view typed : each.good) EXPECT_TRUE(valid(typed)) << typed;
    for (const std::string_view typed : each.bad) EXPECT_FALSE(valid(typed)) << typed;
    std::string date = runtime::fit_to_width(each.short_date, 8);
    EXPECT_TRUE(month_day_valid(date));
    // The check itself has completed the two-digit year in place, 65 to 1965, wherever the year
    // stands in that order.
    EXPECT_EQ(date, each.completed);
  }
}

TEST_F(FieldHelpersTest, TimeIsOnATwelveHourClock) {
  // Hours 0 and 12 both show as 12, told apart by am and pm. An hour of one digit keeps its width
  // with a blank in front.
  for (const auto& [hour, expected] : {std::pair{0, "12:47am"},
                                       {11, "11:47am"},
                                       {12, "12:47pm"},
                                       {13, " 1:47pm"},
                                       {23, "11:47pm"}}) {
    set_clock({1995, 3, 15, hour, 47, 0});
    EXPECT_EQ(current_hour_text() + ":" + current_minute_tens() + current_minute_units() +
                  current_am_pm(),
              expected);
  }
}

TEST_F(FieldHelpersTest, StatusClockRunsUntilAKey) {
  runtime::display_settings().positions.clock = {2, 1, 1};
  // 61 seconds without a key are enough to pass into the next minute, so the clock must redraw by
  // itself.
  expect_text("10:30 am").idle(61).expect_text("10:31 am").type("x");
  status_clock_wait();
  EXPECT_EQ(runtime::read_key(), runtime::character_key('x'));
}

TEST_F(FieldHelpersTest, MessageBoxLeavesItsKeyAndAQuestionWaitsForAnAnswer) {
  test::Screenshot box;
  capture(box).type("<F3>");
  show_app_message_box("Note", "Hello there", kUntilKey);
  // The key that closes a message is left for the caller, so F3 can still act on the screen below.
  EXPECT_EQ(runtime::read_key(), Key::F3);
  EXPECT_EQ(box.picture({33, 11, 17, 3}),
            Picture({"╔════▌Note▐═════╗", "║  Hello there  ║", "╚═══════════════╝"}));

  // Neither "q" nor F1 is among the allowed answers, so the question stays until "n", which comes
  // back as a capital.
  type("q<F1>").capture(box).type("n");
  EXPECT_EQ(ask_in_message_box("", std::string(80, '?'), "YN"), runtime::character_key('N'));
  // The text is cut to 76 characters, as frame and blanks take four of the 80 columns.
  EXPECT_EQ(box.line(12), "║ " + std::string(76, '?') + " ║");
}

TEST_F(FieldHelpersTest, ATimedMessageDropsWhatWasTypedAhead) {
  // Keys typed before the message appeared must not reach what follows: the next key read is "c",
  // not "a".
  type_ahead("ab");
  show_timed_app_message("Note", "Saved");
  EXPECT_TRUE(was_shown("Saved"));
  type("c");
  EXPECT_EQ(runtime::read_key(), runtime::character_key('c'));
}

}  // namespace
}  // namespace contacts
