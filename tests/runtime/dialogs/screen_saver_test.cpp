/*
 * Lets scripted time pass in front of a waiting read_key and checks when the screen saver comes
 * up, what it draws and what it leaves behind. The delay lives in the shared screen_saver()
 * settings, which the last test changes through the question put to the user. Idle times are in
 * seconds.
 */
#include "runtime/dialogs/screen_saver.h"

#include <gtest/gtest.h>

#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/windows/window_text.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;
using test::Picture;
using test::screen;

using Saver = test::DialogTest;

constexpr std::string_view kTitle = "Telvinor! Glasswipe";

TEST_F(Saver, HidesTheScreenUntilAKeyThatTheProgramNeverSees) {
  const OwnedWindow window = open_picture_window({.area = {3, 3, 60, 20}}, "Secret");
  set_window_shown(true, window);
  // This text belongs to no window, so redrawing the windows alone would not bring it back.
  write_window_text("Loose text", on(Red, Black), 66, 10, kWholeScreen);
  set_cursor_state({7, 8, CursorShape::Block});
  const test::Screenshot before = screen();

  test::Screenshot later;
  // The saver is still away after 150 seconds and up at 154, when its clock shows 10:32:34, that
  // is 154 seconds past 10:30. The "a" only ends the saver, so read_key returns "b".
  idle(150).expect_no_text(kTitle).idle(4).capture(shot).idle(6).capture(later).type("ab");
  EXPECT_EQ(read_key(), character_key('b'));

  const test::ScreenArea title = shot.find(kTitle).value();
  EXPECT_EQ(shot.picture({title.column - 5, title.row - 1, 29, 3}),
            Picture({"│        10:32:34 am        │",  //
                     "│    Telvinor! Glasswipe    │",  //
                     "│ Press Any Key to Continue │"}));
  EXPECT_NE(later.cells, shot.cells);
  // A blank on black counts as not drawn. The box is 29 columns by 5 rows, so 145 cells prove that
  // the rest of the screen is dark and that no trace of an earlier position remains.
  const auto drawn = std::count_if(later.cells.begin(), later.cells.end(), [](platform::Cell cell) {
    return cell.character != ' ' || cell.attribute >> 4 != Black;
  });
  EXPECT_EQ(drawn, 29 * 5) << later;
  EXPECT_EQ(screen().cells, before.cells);
  EXPECT_EQ(screen().cursor, before.cursor);
}

TEST_F(Saver, KeysMidnightAndADelayOfZeroKeepItAway) {
  // Midnight comes 60 seconds into the first wait and must not look like a long one. The "a"
  // starts the count afresh, so two waits of 100 seconds never reach 150.
  set_clock({1995, 3, 15, 23, 59, 0});
  idle(100).type("a").idle(100).type("b");
  EXPECT_EQ(read_key(), character_key('a'));
  EXPECT_EQ(read_key(), character_key('b'));

  // Zero turns the saver off, so even 700 seconds, more than the longest delay of 600, do not
  // bring it up.
  screen_saver().delay = 0;
  idle(700).type("c");
  EXPECT_EQ(read_key(), character_key('c'));
  EXPECT_FALSE(was_shown(kTitle));
}

TEST_F(Saver, TheDelayIsZeroOrFiveToSixHundred) {
  // The Esc case has to come first, since it expects the untouched default of 150. In the second,
  // 4 and 601 are refused and the question stays open until 600 is accepted.
  const std::pair<const char*, int> cases[] = {
      {"20<Esc>", 150},
      {"4<Enter>601<Enter>600<Enter>", 600},
      {"5<Enter>", 5},
      {"0<Enter>", 0},
  };
  for (const auto& [keys, delay] : cases) {
    type(keys);
    ask_saver_delay();
    EXPECT_EQ(screen_saver().delay, delay) << keys;
  }
}

}  // namespace
