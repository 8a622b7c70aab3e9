/*
 * Checks how windows are stacked, moved, clipped and drawn on an 80 by 25 screen. A window's area
 * is the part inside its frame, so the frame lies one cell further out and a shadow falls to the
 * right and below. Pictures of the simulated screen are compared after each change, often with one
 * taken earlier, since hiding or closing a window must bring back what it covered. Cursor, display
 * switches and text mode go through the same screen.
 */
#include <random>
#include <tuple>

#include "platform/environment.h"
#include "platform/program.h"
#include "runtime/windows/cells.h"
#include "runtime/windows/movement.h"
#include "tests/runtime/windows/window_test.h"

namespace runtime {
namespace {

using WindowManager = WindowTest;

TEST_F(WindowManager, StacksWindowsAndUncoversWhatLayBelow) {
  // Kept for the end, where closing both windows must restore the screen cell by cell, attributes
  // included.
  const auto empty = screen().cells;
  OwnedWindow lower = show_box({2, 2, 5, 2}, "lower\nLOWER");
  const auto lower_alone = screen().cells;
  OwnedWindow upper = show_box({6, 3, 3, 1}, "top");

  EXPECT_EQ(screen().picture({1, 1, 11, 5}), Picture({"┌─────┐....",  //
                                                      "│low┌───┐..",  //
                                                      "│LOW│top│..",  //
                                                      "└───└───┘..",  //
                                                      "..........."}));
  EXPECT_EQ(screen().attribute(5, 2), kEdge);
  EXPECT_EQ(screen().attribute(6, 3), kFill);
  // The shadow starts one row below the top of the frame, so column 10 is untouched in row 2 and
  // shaded from row 3 on. It changes the attribute and leaves the dots.
  EXPECT_EQ(screen().attribute(10, 2), kBackdrop);
  EXPECT_EQ(screen().attribute(10, 3), kShadow);
  EXPECT_EQ(screen().attribute(10, 5), kShadow);

  set_window_shown(false, upper);
  EXPECT_EQ(screen().cells, lower_alone);

  set_window_shown(true, upper);
  bring_window_to_top(lower);
  // The lower window now covers the upper one up to column 7, leaving the p of top and its right
  // edge.
  EXPECT_EQ(screen().text(1, 3, 9), "│LOWER│p│");

  // Closing a window that is partly covered must not damage the one above it.
  close_window(upper);
  EXPECT_EQ(screen().cells, lower_alone);
  close_window(lower);
  EXPECT_EQ(screen().cells, empty);
}

TEST_F(WindowManager, AnyOrderOfOperationsLeavesWhatAFullRedrawWould) {
  // The fixed seed makes a failing step repeatable.
  std::mt19937 random(7);
  const auto pick = [&](int least, int most) { return least + int(random() % (most - least + 1)); };
  std::array<OwnedWindow, 4> windows;
  for (int step = 0; step < 300; ++step) {
    // A slot may still be empty or already closed, so each operation also meets handles without a
    // window.
    OwnedWindow& window = windows[pick(0, 3)];
    switch (pick(0, 6)) {
      case 0:
        window = show_box({pick(-20, 85), pick(-5, 28), pick(1, 60), pick(1, 20)}, "a\nb\nc");
        break;
      case 1: close_window(window); break;
      case 2: set_window_shown(pick(0, 2) > 0, window); break;
      case 3: bring_window_to_top(window); break;
      case 4: move_window_step(static_cast<runtime::Step>(pick(0, 3)), window); break;
      case 5: move_window_to(pick(-20, 85), pick(-5, 28), window); break;
      default: set_window_view({pick(-2, 1), pick(-2, 1), pick(-2, 1), pick(-2, 1)}, window);
    }
    // The partial updates made so far are compared with a complete redraw. A cell that an
    // operation forgot to repaint shows up as a difference at this step.
    const auto drawn = screen().cells;
    redraw_all_windows();
    ASSERT_TRUE(drawn == screen().cells) << "step " << step;
  }
}

TEST_F(WindowManager, PlacesTitles) {
  using enum TitlePosition;
  struct Case {
    TitlePosition position;
    const char* title;
    test::ScreenArea where;
    Picture expected;
  };
  // The frame has ten cells for a title at the top or bottom and five at a side. Centring abcd
  // leaves six cells, split into two before and four after. A longer title is cut at the corner,
  // and a position that is no enumerator draws none.
  const Case cases[] = {
      {TopLeft, "abc", {1, 1, 12, 1}, {"┌abc───────┐"}},
      {TopCentre, "abc", {1, 1, 12, 1}, {"┌───abc────┐"}},
      {TopCentre, "abcd", {1, 1, 12, 1}, {"┌──abcd────┐"}},
      {TopCentre, "far too long a title", {1, 1, 12, 1}, {"┌far too lo┐"}},
      {BottomRight, "abc", {1, 7, 12, 1}, {"└───────abc┘"}},
      {LeftMiddle, "abc", {1, 1, 1, 7}, {"┌", "a", "b", "c", "│", "│", "└"}},
      {RightBottom, "ab", {12, 1, 1, 7}, {"┐", "│", "│", "│", "a", "b", "┘"}},
      {TitlePosition{200}, "abc", {1, 1, 12, 1}, {"┌──────────┐"}},
  };
  for (const Case& c : cases) {
    const auto box = show({.area = {2, 2, 10, 5}, .title = c.title, .title_position = c.position});
    EXPECT_EQ(screen().picture(c.where), c.expected);
  }
}

TEST_F(WindowManager, KeepsWindowsAtLeastPartlyOnTheScreen) {
  // A width of zero, or a size beyond 80 columns or 25 rows, opens no window.
  for (const Area area : {Area{1, 1, 0, 1}, Area{1, 1, 81, 1}, Area{1, 1, 1, 26}}) {
    EXPECT_EQ(open_window({.area = area}).get(), nullptr);
  }
  // Column 0 and row 26 would leave nothing to see of a one-cell window, so both go back to 1.
  EXPECT_EQ(open_window({.area = {0, 26, 1, 1}})->area, (Area{1, 1, 1, 1}));

  // Ten cells from column -5 end at column 4, so the digits 6 to 9 remain visible, and the first
  // line lies in row 0. Such a window stays where it was put.
  const auto left = show_box({-5, 0, 10, 2}, "hidden\n0123456789");
  const auto wide = show_box({1, 24, 80, 1});
  EXPECT_EQ(screen().picture({1, 1, 6, 2}), Picture({"6789│.", "────┘."}));
  EXPECT_EQ(screen().picture({78, 22, 3, 4}), Picture({"...", "───", "", "───"}));
}

TEST_F(WindowManager, ErasesToBlanksWhenTheBackgroundIsNotRestored) {
  OwnedWindow box = show_box({2, 2, 1, 1}, "x");
  display_settings().restore_background = false;
  close_window(box);
  EXPECT_EQ(screen().text(1, 2, 5), "   ..");
  EXPECT_EQ(screen().attribute(2, 2), kBackdrop);
  // The shadow's attribute is undone too, although its dot was never erased.
  EXPECT_EQ(screen().attribute(4, 2), kBackdrop);
}

TEST_F(WindowManager, TheCursorFollowsTheTopWindow) {
  const OwnedWindow lower = show_box({2, 2, 5, 1});
  lower->cursor = {4, 2, CursorShape::Block};
  refresh_window(lower);
  EXPECT_EQ(screen().cursor, lower->cursor);

  OwnedWindow upper = show_box({20, 10, 5, 1});
  // A new window on top takes the cursor to its first cell and hides it. Closing it returns the
  // cursor to the lower window's position but leaves it hidden.
  EXPECT_EQ(screen().cursor, (Cursor{20, 10, CursorShape::Hidden}));
  close_window(upper);
  EXPECT_EQ(screen().cursor, (Cursor{4, 2, CursorShape::Hidden}));

  move_cursor(33, 3);
  close_all_windows();
  EXPECT_EQ(screen().cursor.column, 33);
  // Closing all windows also empties the handles that callers still hold.
  EXPECT_EQ(lower.get(), nullptr);
  EXPECT_EQ(top_window(), nullptr);
}

TEST_F(WindowManager, AnEndingProgramLeavesItsLastScreen) {
  platform::run_to_end([] {
    const OwnedWindow box = show_box({2, 2, 5, 1}, "last");
    // The program ends while the box is still open. Its window must be gone afterwards, but its
    // picture has to stay on the screen.
    platform::end_program();
  });
  EXPECT_TRUE(screen().contains("│last │"));
  EXPECT_EQ(top_window(), nullptr);
}

TEST_F(WindowManager, TheLcdSwitchTranslatesOnTheWayToTheScreenOnly) {
  platform::set_command_line({"demo", "-lcd"});
  parse_display_switches();
  const OwnedWindow box = show({.area = {2, 2, 5, 1}, .colours = {kEdge}});
  EXPECT_EQ(screen().attribute(2, 2), on(White, Black));
  EXPECT_EQ(screen().attribute(1, 1), on(White, Black));
  // The window keeps its own colours, so a later refresh can show them again without translation.
  EXPECT_EQ(box->cells[0].attribute, kEdge);

  // With both switches given, -CS prevails over -lcd.
  platform::set_command_line({"demo", "-lcd", "-CS"});
  parse_display_switches();
  refresh_window(box);
  EXPECT_EQ(screen().attribute(2, 2), kEdge);
}

TEST_F(WindowManager, ReadsTheConsolesTextMode) {
  EXPECT_EQ(current_text_attribute(), on(White, Black));  // as the window system starts it
  for (const Attribute attribute : {Attribute{0x07}, on(Yellow, Blue), Attribute{0x8F}}) {
    platform::set_text_attribute(attribute);
    EXPECT_EQ(current_text_attribute(), attribute);
    const TextModeInfo info = get_text_mode_info();
    EXPECT_EQ(std::tuple(info.columns, info.rows, info.normal_attribute),
              std::tuple(80, 25, attribute));
  }
}

TEST(MonoAttribute, KeepsTextReadable) {
  // Equal foreground and background stay hidden for 00h and 77h, but 11h becomes 08h. Bright text
  // on blue (1Eh) turns into bright white on black (0Fh), and the blink bit survives: 9Ch gives
  // 8Fh.
  constexpr std::pair<Attribute, Attribute> kCases[] = {
      {0x00, 0x00}, {0x03, 0x07}, {0x08, 0x0F}, {0x1E, 0x0F}, {0x11, 0x08}, {0x17, 0x07},
      {0x30, 0x70}, {0x70, 0x70}, {0x7E, 0x70}, {0x77, 0x77}, {0x9C, 0x8F}, {0x80, 0x88},
  };
  for (const auto& [given, shown] : kCases) EXPECT_EQ(mono_attribute(given), shown) << int{given};
}

using Movement = WindowTest;

TEST_F(Movement, StopsAtTheLastVisibleCell) {
  // The text covers columns -2 to 2. One step left leaves the e in column 1, and the second is
  // refused because no cell would remain visible.
  const OwnedWindow box = show_box({-2, 2, 5, 1}, "abcde");
  move_window_step(runtime::Step::Left, box);
  move_window_step(runtime::Step::Left, box);
  EXPECT_EQ(screen().text(1, 2, 4), "e│..");

  // Column 81 is refused outright, not moved to the nearest place that fits.
  move_window_to(81, 2, box);
  EXPECT_EQ(screen().text(1, 2, 4), "e│..");
  move_window_to(3, 4, box);
  move_window_step(runtime::Step::Down, box);
  EXPECT_EQ(screen().text(1, 5, 9), ".│abcde│.");
  EXPECT_EQ(screen().cursor, (Cursor{3, 5, CursorShape::Hidden}));
}

TEST_F(Movement, AViewShowsPartOfTheCells) {
  const OwnedWindow box = show_box({2, 2, 4, 2}, "abcd\nefgh");
  const Picture narrowed{".......", ".┌──┐..", ".│fg│..", ".└──┘.."};
  // Negative values take cells away at that side: column 1, column 4 and row 1 vanish, and f and g
  // keep their places on the screen.
  set_window_view({.left = -1, .up = -1, .right = -1}, box);
  EXPECT_EQ(screen().picture({1, 1, 7, 4}), narrowed);

  // Both requests are refused whole: the first would leave no column, the second would reach one
  // beyond the first column.
  set_window_view({.right = -2}, box);
  set_window_view({.left = 2}, box);
  EXPECT_EQ(screen().picture({1, 1, 7, 4}), narrowed);
}

}  // namespace
}  // namespace runtime
