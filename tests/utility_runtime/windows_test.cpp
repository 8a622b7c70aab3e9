/*
 * Draws windows and coded text on the scripted screen, then reads back its lines, attributes and
 * row count. The fixture starts the window unit and the help window unit before each test.
 */
#include "utility_runtime/windows.h"

#include "runtime/windows/help_windows.h"
#include "runtime/windows/window_text.h"
#include "tests/support/scripted_console.h"

namespace utility_runtime {
namespace {

using namespace runtime;
using namespace std::string_view_literals;
using test::screen;

class UtilityWindows : public test::ConsoleTest {
 protected:
  UtilityWindows() {
    init_window_unit();
    init_help_window_unit();
  }
};

TEST_F(UtilityWindows, CentresTitlesExactly) {
  // The area is 10 columns wide, so a title of 4 leaves 3 columns of frame on each side.
  const OwnedWindow box = open_window({.area = {2, 2, 10, 1}, .title = "abcd"});
  set_window_shown(true, box);
  EXPECT_EQ(screen().line(1), "┌───abcd───┐");
}

TEST_F(UtilityWindows, AZeroByteIsPartOfTheText) {
  write_window_text("wxyz", on(White, Blue), 1, 1, kWholeScreen);
  // The sv suffix keeps the literal's full length, so the bytes behind the first zero count too.
  // The y keeps its letter but turns yellow on red, while h lands in the white on blue that z had.
  write_window_text("\xFF\0\x4Eg\xFF\x01\x02\0\xFF\x02\0h"sv, on(Red, Black), 1, 1, kWholeScreen);
  EXPECT_EQ(screen().line(1), "gxyh");
  EXPECT_EQ(screen().attribute(3, 1), on(Yellow, Red));
  EXPECT_EQ(screen().attribute(4, 1), on(White, Blue));

  // The length is in columns, not bytes: 5 from the first escape and 2 for A and B.
  EXPECT_EQ(coded_text_length("\xFF\x01\x05-AB\xFF\x02\x1F"), 7);
}

TEST_F(UtilityWindows, SwitchesRowsForAFileThatNeedsThem) {
  const OwnedWindow box = open_picture_window({.area = {2, 2, 4, 1}}, "kept");
  set_window_shown(true, box);
  // A request for 43 rows ends in a screen of 50, and the shown window must survive the switch.
  EXPECT_TRUE(require_screen_rows(43));
  EXPECT_EQ(screen().rows(), 50);
  EXPECT_TRUE(screen().contains("│kept│"));

  switch_screen_lines();
  EXPECT_EQ(screen().rows(), 25);
}

TEST_F(UtilityWindows, HasItsOwnHelpWording) {
  const OwnedWindow help = directory_help_window();
  set_window_shown(true, help);
  EXPECT_EQ(screen().find("┤ Directory of Files ├").value().column, 30);
  EXPECT_TRUE(screen().contains("cursor ↑,↓,→,←,  keys to move the highlight bar over the name"));
  EXPECT_TRUE(screen().contains(R"("Directory", (indicated by the trailing "\"))"));
}

}  // namespace
}  // namespace utility_runtime
