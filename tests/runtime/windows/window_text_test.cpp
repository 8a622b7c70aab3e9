/*
 * Checks writing into windows, from the escapes in coded text to the status message and the
 * ready-made help windows. A write changes the window's own cells as well as the screen, so the
 * tests look at both, and some redraw or uncover a window to prove that the text was kept. Columns
 * and rows given to a window count from 1 at its first cell inside the frame.
 */
#include "runtime/input/keyboard.h"
#include "runtime/windows/help_windows.h"
#include "runtime/windows/status_message.h"
#include "tests/runtime/windows/window_test.h"

namespace runtime {
namespace {

using namespace std::string_view_literals;
using WindowText = WindowTest;

TEST_F(WindowText, DecodesEscapes) {
  // FFh starts a four-byte escape: FFh, 01h, a count and a character repeat that character. One
  // that is cut short is dropped. After an unknown code the FFh goes, and the three bytes behind
  // it are taken as they are. A zero count ends the text, as a zero byte does.
  constexpr std::pair<std::string_view, std::string_view> kCases[] = {
      {"AB\xFF\x01\x03-", "AB---"}, {"A\xFF\x02", "A"}, {"A\xFFxy", "A"},
      {"A\xFFxyz", "Axyz"},         {"A\0B"sv, "A"},    {"\xFF\xFFyz", "\xFFyz"},
      {"A\xFF\x01\0-xy"sv, "A"},
  };
  for (const auto& [text, shown] : kCases) EXPECT_EQ(characters_of(decode_text(text, 0)), shown);
  // The attribute escape takes up no cell and is not counted.
  EXPECT_EQ(coded_text_length("AB" + attribute_escape(kOther) + "C"), 3);
  EXPECT_EQ(coded_text_length("\xFF\x01\x05-AB"), 8);
}

TEST_F(WindowText, KeepsOrChangesAttributes) {
  const OwnedWindow box = show_box({2, 2, 4, 1});
  write_window_text("ab" + attribute_escape(kOther) + "cd", kKeepAttribute, 1, 1, box);
  fill_window_attr(1, kEdge, 2, 1, box);

  const std::vector<Cell> expected{{'a', kFill}, {'b', kEdge}, {'c', kOther}, {'d', kOther}};
  // Ten cells are asked for, but reading ends with the window's four.
  EXPECT_EQ(read_window_cells(1, 1, 10, box), expected);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(screen().cell(2 + i, 2), expected[i]);

  // Cells with the old fill colour change, while b keeps the colour it was given. The window's own
  // fill changes too, as the blanks after clearing show.
  recolour_window(kBackdrop, box);
  EXPECT_EQ(screen().attribute(2, 2), kBackdrop);
  EXPECT_EQ(screen().attribute(3, 2), kEdge);
  clear_window(box);
  EXPECT_EQ(screen().cell(5, 2), (Cell{' ', kBackdrop}));
}

TEST_F(WindowText, RunsOnIntoTheNextRowButNeverOutOfItsBuffers) {
  const OwnedWindow box = show_box({2, 2, 3, 2});
  // A start outside the window, in column or row, writes nothing at all.
  write_window_text("no", kOther, 4, 1, box);
  write_window_text("no", kOther, 1, 0, box);
  EXPECT_FALSE(screen().contains("no"));

  // The a takes the last cell of row 1 and bcd fills row 2. The rest is dropped because no row is
  // left.
  write_window_text("abcdefghi", kOther, 3, 1, box);
  redraw_all_windows();
  EXPECT_EQ(screen().picture({1, 2, 6, 2}), Picture({"│  a│.", "│bcd│."}));

  write_window_text("end of it", kOther, 78, 25, kWholeScreen);
  // Two cells after column 79 the text would run on into row 1, but a start in row 0 is refused as
  // a whole.
  write_window_text("above", kOther, 79, 0, kWholeScreen);
  EXPECT_EQ(screen().text(78, 25, 3), "end");
  EXPECT_EQ(screen().text(1, 1, 3), "┌──");
}

TEST_F(WindowText, TextInALowerWindowSurvivesWhatCoversIt) {
  const OwnedWindow lower = show_box({2, 2, 8, 1});
  OwnedWindow upper = show_box({4, 2, 2, 1});
  // All eight letters go into the covered window, though some cannot be seen until the upper one
  // closes.
  write_window_text("kept all", kKeepAttribute, 1, 1, lower);
  close_window(upper);
  EXPECT_EQ(screen().text(1, 2, 10), "│kept all│");
}

TEST_F(WindowText, Scrolls) {
  const OwnedWindow box = show_box({2, 2, 2, 3}, "a1\nb2\nc3");
  scroll_window(Scroll::Up, box);
  EXPECT_EQ(screen().picture({2, 2, 2, 3}), Picture({"b2", "c3", ""}));
  scroll_window(Scroll::Down, box);
  EXPECT_EQ(screen().picture({2, 2, 2, 3}), Picture({"", "b2", "c3"}));

  // With a single row nothing can move up, so the row is just cleared.
  const OwnedWindow line = show_box({10, 2, 2, 1}, "zz");
  scroll_window(Scroll::Up, line);
  EXPECT_EQ(screen().text(9, 2, 4), "│  │");
}

TEST_F(WindowText, HighlightsUntilAKeyWaitsAndLeavesItUnread) {
  const OwnedWindow box = show_box({2, 2, 4, 1}, "abcd");
  const auto before = screen().cells;
  test::Screenshot waiting;
  // The picture is taken while the program waits, before the k arrives. Without it the highlight
  // could not be seen, as it is removed again before the call returns.
  capture(waiting).type("k");

  // Nine cells from column 3 are cut to the two that the window still has.
  highlight_until_key(3, 1, 9, kOther, '*', box);
  EXPECT_EQ(waiting.text(1, 2, 6), "│ab**│");
  EXPECT_EQ(waiting.attribute(4, 2), kOther);
  EXPECT_EQ(waiting.cursor.column, 4);
  EXPECT_EQ(screen().cells, before);
  EXPECT_EQ(read_key(), character_key('k'));
}

// Foreground and background change places, but the top bit keeps its value: 1Eh gives 61h instead
// of E1h, and 87h gives F8h instead of 78h.
static_assert(swap_attribute(0x1E) == 0x61 && swap_attribute(0x87) == 0xF8);

TEST_F(WindowText, TheStatusMessageTakesAFreeCorner) {
  struct Case {
    Area avoid;
    int column;
    int row;
  };
  for (const Case& c : {Case{{1, 2, 80, 9}, 72, 1}, Case{{1, 1, 71, 9}, 72, 1},
                        Case{{9, 1, 72, 9}, 1, 1}, Case{{1, 1, 80, 3}, 1, 25}}) {
    const OwnedWindow avoid = open_window({.area = c.avoid});
    // The message has nine cells, so at the right it starts in column 72. The top right corner is
    // preferred, and an area ending in column 71 still leaves it free. The marks at both ends
    // blink, while the text does not.
    show_status_message(avoid, "Saved");
    EXPECT_EQ(screen().text(c.column, c.row, 9), "► Saved ◄");
    EXPECT_EQ(screen().attribute(c.column, c.row), kBlink | on(White, Red));
    EXPECT_EQ(screen().attribute_of("Saved"), on(White, Red));
  }
  const OwnedWindow everything = open_window({.area = {1, 1, 80, 25}});
  // With no free corner the new message is not shown, and the previous one is taken away as well.
  show_status_message(everything, "Saved");
  EXPECT_FALSE(screen().contains("Saved"));

  // Without a window to avoid, a long message is cut to 76 characters, which leaves room for both
  // marks and their blanks. An empty one removes the message.
  show_status_message(nullptr, std::string(90, 'x'));
  EXPECT_EQ(screen().line(1), "► " + std::string(76, 'x') + " ◄");
  show_status_message(nullptr, "");
  EXPECT_EQ(screen().line(1), std::string(80, '.'));
}

using HelpWindows = WindowTest;

TEST_F(HelpWindows, NoLineRunsOnIntoTheNextRow) {
  for (const auto build :
       {open_colour_palette_window, colour_palette_help_window, pick_character_help_window,
        directory_help_window, box_characters_help_window, manual_commands_help_window,
        choose_help_window, open_file_recovery_window, print_menu_definition_help_window,
        menu_editor_options_help_window, adding_to_menu_help_window, typing_name_help_window,
        deleting_from_menu_help_window, changing_title_help_window}) {
    const OwnedWindow window = build();
    ASSERT_NE(window.get(), nullptr);
    EXPECT_FALSE(window->shown);
    for (int row = 1; row <= window->area.height; ++row) {
      // A line that is too long would fill the last cell of its row before running on, so a blank
      // there shows that each line fits.
      EXPECT_EQ(read_window_cells(window->area.width, row, 1, window)[0].character, ' ')
          << window->title.text() << ", row " << row;
    }
  }
}

TEST_F(HelpWindows, ColoursFallOnTheirWords) {
  const OwnedWindow recovery = open_file_recovery_window();
  set_window_shown(true, recovery);
  EXPECT_EQ(screen().text(1, 1, 20), "┌─ File Recovery ───");
  EXPECT_EQ(screen().attribute_of("Esc to"), on(LightCyan, Red));
  // The search starts at the blank after Esc, so the key's colour has to end exactly with the
  // word.
  EXPECT_EQ(screen().attribute_of(" to Abort"), on(White, Cyan));
  EXPECT_EQ(screen().attribute_of("F10"), on(LightCyan, Red));
  EXPECT_EQ(screen().attribute_of("Selected/"), on(Black, LightGrey));
  EXPECT_EQ(screen().attribute_of("┌────────────┬"), on(White, Blue));

  const OwnedWindow palette = open_colour_palette_window();
  EXPECT_EQ(read_window_cells(17, 3, 2, palette),
            (std::vector<Cell>{{U'█'_pc, 0x10}, {U'█'_pc, 0x01}}));
  EXPECT_EQ(read_window_cells(24, 6, 2, palette),
            (std::vector<Cell>{{' ', 0x7F}, {U'■'_pc, 0x8F}}));
}

}  // namespace
}  // namespace runtime
