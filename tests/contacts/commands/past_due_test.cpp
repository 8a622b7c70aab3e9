/*
 * Checks the review of overdue scheduled items and the moving of old to-dos to the current day.
 * Items become overdue either through an old date or because the clock is moved on between runs.
 * The review question comes at the start, so each run on the same data can answer it differently.
 */
#include "tests/contacts/commands/telvinor_test.h"

namespace test {
namespace {

using namespace contacts;

class PastDue : public TelvinorTest {
 protected:
  /// `time` is like "1159pm". Today is 15 March 1995.
  static void item(DataSetBuilder& data, std::string_view kind, const std::string& date,
                   const std::string& time = " 900am") {
    // Cuts the time by position, so an hour below 10 needs its leading blank: " 900am" gives " 9",
    // "0", "0" and "am".
    data.row(FileId::Schedule, {{kSchedule.kind, std::string(kind)},
                                {kSchedule.date, date},
                                {kSchedule.hour, time.substr(0, 2)},
                                {kSchedule.minute_tens, time.substr(2, 1)},
                                {kSchedule.minute_units, time.substr(3, 1)},
                                {kSchedule.am_pm, time.substr(4)}});
  }
};

TEST_F(PastDue, AnItemOfTodayIsWarnedOfTomorrowAndTheReviewLeadsToItsContact) {
  given_three_contacts([](DataSetBuilder& data) { item(data, kCall, "03151995"); });
  run();
  EXPECT_FALSE(was_shown("PAST DUE"));

  advance_clock(24 * 60 * 60);
  expect_text("Review PAST DUE Schedule {Y/N/Esc} ?").type("n");
  expect_screen(1, "Acme");
  run();

  type("y<Esc>");
  expect_screen(3, "Ann Lee").expect_no_text("Something");
  run();

  // Enter opens the contact of the listed item, where Esc in the run before stayed with Ann Lee.
  type("y<Enter>");
  expect_screen(3, "Bob Ray");
  expect_highlight(1, "03/15/1995");
  run();
}

TEST_F(PastDue, OldToDosComeToTodayEachOnAMinuteOfItsOwn) {
  given_three_contacts([](DataSetBuilder& data) {
    item(data, kToDo, "01101995", "1159am");
    item(data, kToDo, "01111995", "1159am");
    item(data, kToDo, "03141995", "1159pm");
    item(data, kToDo, "03151995", "1159pm");
    item(data, kToDo, "03161995");
    item(data, kCall, "02011995");
    item(data, kMeeting, "02011995");
    item(data, kToDo, "02013005");  // its key sorts before all others
  });
  // The contact on the screen has no item.
  type("ntbn").then([&] { EXPECT_EQ(stored({kSchedule.date}).front(), "01101995"); });
  type("by<Esc>").expect_no_text("Bringing").type("<Down>3");
  expect_text("03/15/1995│12:00pm");
  run();

  EXPECT_TRUE(was_shown("Bringing Forward Old ToDo's"));
  // In record order. The first to-do keeps 11:59am; the second finds that taken and gets 12:00pm.
  // The third finds 11:59pm taken by the fourth and wraps round to 12:00am of the same day. Later
  // to-dos, the call and the meeting keep their dates.
  EXPECT_THAT(stored({kSchedule.date, kSchedule.hour, kSchedule.minute_tens, kSchedule.minute_units,
                      kSchedule.am_pm}),
              testing::ElementsAre("03151995|11|5|9|am", "03151995|12|0|0|pm", "03151995|12|0|0|am",
                                   "03151995|11|5|9|pm", "03161995|9|0|0|am", "02011995|9|0|0|am",
                                   "02011995|9|0|0|am", "02013005|9|0|0|am"));
}

}  // namespace
}  // namespace test
