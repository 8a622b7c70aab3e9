/*
 * Writes through the console functions and checks the emulated screen: its text, colours, cursor,
 * height and the moment it is shown. A scripted console and clock stand in for the terminal.
 */
#include "platform/screen.h"

#include "platform/file.h"
#include "platform/keyboard.h"
#include "tests/support/scripted_console.h"

namespace platform {
namespace {

using Screen = test::ConsoleTest;

TEST_F(Screen, ConsoleTextWrapsAndScrolls) {
  set_text_attribute(on(Yellow, Blue));
  move_cursor(78, 25);
  write_console("abcde\r\nfx\bg\a");
  // Two scrolls lift "abc" from row 25 to 23: one when "d" wraps, one at the line feed.
  EXPECT_EQ(test::screen().text(78, 23, 3), "abc");
  EXPECT_EQ(test::screen().picture({1, 24, 80, 2}), test::Picture({"de", "fg"}));
  EXPECT_EQ(test::screen().attribute(80, 25), on(Yellow, Blue));
  EXPECT_EQ(cursor(), (Cursor{3, 25}));
  EXPECT_EQ(bells(), 1);
}

TEST_F(Screen, IsTallerOnRequestAndKeepsTheCursorInside) {
  scratch.set_variable("KVLINES", "43");
  move_cursor(5, 43);
  // Row 44 lies outside the 43 rows, so the cursor stays put.
  move_cursor(5, 44);
  EXPECT_EQ(cursor(), (Cursor{5, 43}));
  EXPECT_EQ(video_memory().size(), 43U * 80);
  set_screen_rows(25);
  EXPECT_EQ(cursor(), (Cursor{1, 1}));
}

TEST_F(Screen, IsShownOnlyAtATickOfLongWorkNeverFromAFileOrAKeyTest) {
  set_file_buffer_size(0);
  Result<File> file = File::create("WORK");
  write_console("Working");
  keep_screen_fresh();
  EXPECT_FALSE(was_shown("Working")) << "not before a thirtieth of a second";
  // 0.04 s is past a thirtieth, about 0.033, so the next `keep_screen_fresh` may show the screen.
  advance_clock(0.04);
  ASSERT_TRUE(file->write("x"));
  ASSERT_TRUE(file->commit());
  std::string read(1, ' ');
  ASSERT_TRUE(file->read_at(0, read));
  static_cast<void>(peek_keystroke());
  write_console("!");
  EXPECT_FALSE(was_shown("Working"));
  keep_screen_fresh();
  EXPECT_TRUE(was_shown("Working!"));
}

}  // namespace
}  // namespace platform
