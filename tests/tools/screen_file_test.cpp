/*
 * Compiles screen sources in which windows are drawn as pictures, loads them and compares the
 * console with the drawing. The tests write the compiled bytes to the scratch directory under the
 * name that the loader is then given, so source, compiler, loader and drawing are checked as one
 * chain. The last test holds mistakes, each with the line and the start of the message expected
 * for it.
 */
#include <gmock/gmock.h>

#include "runtime/windows/window_set.h"
#include "tests/support/scripted_console.h"
#include "tools/compiler.h"

namespace tools {
namespace {

using namespace runtime;
using test::screen;
using ScreenSource = test::ConsoleTest;

TEST_F(ScreenSource, AWindowLooksAsItIsDrawn) {
  scratch.write("DEMO.KVW", compile("DEMO.KVW.txt", R"(
colour text white on blue  # most of the screen
colour keys yellow on blue
backdrop "░" light-grey on blue
position clock 70 1 form 2

window background
  at 1 6
  fill black on cyan
  frame none
  ┌──────┐
  │Status│
  └──────┘

window 3
  at 2 2
  fill text
  frame keys
  shadow
  ╔╡ Café ╞══════╗
  ║ # "Name"     ║
  ║──────────────║
  ║ ↑ Esc or Esc ║
  ╚══════════════╝
  paint blinking keys "Esc" """Name"""
  paint green on blue lines
  paint black on light-grey at 11 1 size 4 2
)"));
  // Loading shows nothing yet: both windows have to be marked as shown before the redraw.
  WindowSet set{.name = "DEMO.KVW"};
  ASSERT_EQ(load_screen_set(set), ScreenLoad::Loaded);
  set.background->shown = true;
  set.window(3)->shown = true;
  redraw_all_windows();

  // "at 2 2" places the inside of window 3, so its frame starts at column 1, row 1. The background
  // has "frame none": its drawn border only bounds the picture, and Status appears alone in row 6.
  // A # within a picture is text, not a comment.
  EXPECT_EQ(screen().picture({1, 1, 17, 6}), test::Picture({"╔╡ Café ╞══════╗░",    //
                                                            "║ # \"Name\"     ║░",  //
                                                            "║──────────────║░",    //
                                                            "║ ↑ Esc or Esc ║░",    //
                                                            "╚══════════════╝░",    //
                                                            "Status░░░░░░░░░░░"}));
  EXPECT_EQ(screen().attribute_of("Café"), on(Yellow, Blue));
  EXPECT_EQ(screen().attribute_of("Name"), kBlink | on(Yellow, Blue));
  // This finds the second Esc, in front of the frame, and so shows that paint reaches each place
  // where the text occurs. The word between the two keeps the window's fill.
  EXPECT_EQ(screen().attribute_of("Esc ║"), kBlink | on(Yellow, Blue));
  EXPECT_EQ(screen().attribute_of("or"), on(White, Blue));
  EXPECT_EQ(screen().attribute(11, 3), on(Green, Blue));
  // Paint positions count from the inside: column 11, row 1 is screen column 12, row 2, and two
  // rows reach down to row 3. The later paint wins there over the green of the lines, which column
  // 11 still has.
  EXPECT_EQ(screen().attribute(12, 3), on(Black, LightGrey));
  EXPECT_EQ(screen().attribute(17, 2), kShadow);
  EXPECT_EQ(display_settings().positions.clock, (PositionTriplet{70, 1, 2}));
}

constexpr std::string_view kOpening = "window 1\nat 2 2\nfill white on blue\n";

TEST_F(ScreenSource, ATitleIsPlacedAsItIsDrawn) {
  // A title that touches neither corner counts as centred, even with one line to its left and
  // three to its right.
  const std::pair<std::string, TitlePosition> cases[] = {
      {"┌─a───┐\n│     │\n└─────┘", TitlePosition::TopCentre},
      {"┌────a┐\n│     │\n└─────┘", TitlePosition::TopRight},
      {"┌─────┐\n│     │\n└a────┘", TitlePosition::BottomLeft},
  };
  for (const auto& [picture, position] : cases) {
    scratch.write("DEMO.KVH", compile("DEMO.KVH", std::string(kOpening) + picture));
    const auto windows = load_window_images("DEMO.KVH", 1, 1);
    EXPECT_EQ(windows[0]->title.text(), "a");
    EXPECT_EQ(windows[0]->title_position, position);
  }
}

TEST_F(ScreenSource, AMistakeIsReportedWithItsLine) {
  const std::string opening(kOpening);
  const std::string window = opening + "┌──┐\n│ab│\n└──┘\n";
  const std::pair<std::string, std::string> cases[] = {
      {"\n\nwindw 1", "3: unexpected 'windw'"},
      {"window 256", "1: expected a number from 1 to 255"},
      {"window 1 2", "1: unexpected '2'"},
      {"window 1\n", "1: expected 'at'"},
      {"# €", "1: column 3 holds a letter that code page 437 lacks"},
      {"\n\trows 25", "2: column 1 holds a tab"},
      {"colour a pink on blue", "1: unknown colour 'pink'"},
      {"colour a red on yellow", "1: a background is"},
      {"colour a black on black", "1: black on black"},
      {"backdrop \"x red on blue", "1: the closing double quote is missing"},
      {"position date 1 1", "1: positions can be stored only with a background window"},
      {opening + "┌──┐\n│a│\n└──┘", "5: this line is 3 wide, the top line 4"},
      {opening + "┌─┐\n│a│\n├─┤\n└─┘", "6: each side of a frame"},
      {opening + "┌─┐\n└─┘", "4: there is nothing inside"},
      {window + "paint red on blue \"é\"", "7: the picture does not hold \"é\""},
      {window + "paint red on blue at 2 1 size 2 1", "7: expected a number from 1 to 1"},
      {window + window, "7: there is such a window already"},
      {"window 1\nat 80 2\nfill red on blue\n┌──┐\n│ab│\n└──┘", "4: the window does not fit"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT(
        [&] { compile("DEMO.KVW.txt", mistake.first); },
        testing::ThrowsMessage<SourceError>(testing::StartsWith("DEMO.KVW.txt:" + mistake.second)));
  }
  // The name decides what kind of source is compiled, so one without a known kind is refused even
  // when the source is empty.
  EXPECT_THROW(compile("DEMO.txt", ""), SourceError);
}

}  // namespace
}  // namespace tools
