/*
 * Compiles menu sources, loads them into a MenuSystem and compares the drawn screen with pictures,
 * along with the fields of single items. Each drawing test supplies its own bar line and shares
 * the menus below it, so the same pull-downs are seen under a bar at the top and above one at the
 * bottom. The last test expects a SourceError that names the line of each mistake.
 */
#include <gmock/gmock.h>

#include "runtime/menus/drawing.h"
#include "runtime/menus/loader.h"
#include "runtime/menus/selection.h"
#include "tests/support/scripted_console.h"
#include "tools/compiler.h"

namespace tools {
namespace {

using namespace runtime;
using test::Picture;
using test::screen;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The text opens with the items of a bar whose own line is missing, so it compiles only behind
// one. In "R&&D &page" the doubled sign stands for a plain ampersand and the single one marks the
// hot key, p.
constexpr std::string_view kMenus = R"(
  item "Add" command 7 level 2 shortcut "ad"
    > Adds a *new* record to the screen that you are on, and then lets
    > you fill it in.
    >
    > | Ins | does the same
    > | F10 | saves
  item "Go" opens go
  item "Quit" quit

menu go "Go to"
  item "Next" command 1
  rule
  item "R&&D &page" opens page

use highlight white on red
menu page
  item "Up" command 11
    help window
    at 5 5
    fill white on green
    ┌────┐
    │ Up │
    └────┘
)";

class MenuSource : public test::ConsoleTest {
 protected:
  // The bar line needs no line break, since kMenus begins with one. Menus are numbered from 1 in
  // source order, so opening the chain to 3 shows page together with go and the bar that lead to
  // it.
  void load(const std::string& bar) {
    init_menu_runtime();
    load_menus(menus, compile("A.MEN", bar + std::string(kMenus)));
    open_menu_chain(menus, 3);
  }

  MenuSystem menus;
};

TEST_F(MenuSource, PullDownsHangFromTheirItems) {
  load("bar main at 2 2 framed");
  // The bar's place is that of its text, and the frame lies outside it, in column 1. Next stands
  // under the G of Go, and Up is level with the item that opens it.
  EXPECT_EQ(screen().picture({1, 2, 29, 8}), Picture({
                                                 "│ Add    Go↓   Quit",
                                                 "└────────────────────────────",
                                                 "       ┌─ Go to ───┐",
                                                 "       │ Next      │",
                                                 "       │ ───────── │┌────┐",
                                                 "       │ R&D page ►││ Up │",
                                                 "       └───────────┘└────┘",
                                                 "",
                                             }));
  const MenuItem& add = menus.menus[1].items[0];
  EXPECT_EQ(add.kind, ItemKind::Command);
  EXPECT_EQ(add.target, "7");
  EXPECT_EQ(add.level, 2);
  // A short-cut is stored in capitals and padded to three characters.
  EXPECT_EQ(add.shortcut, "AD ");
  EXPECT_EQ(hot_key_letter(menus.menus[2].items[2]), 'p');
  EXPECT_EQ(screen().attribute_of(" Up"), on(White, Red));
  // The current item is Up, in the last menu opened. Its help area counts only the inside of the
  // drawn frame, four columns by one row.
  EXPECT_EQ(open_item_help(*menus.current_item)->area, (Area{5, 5, 4, 1}));
}

TEST_F(MenuSource, ABarAtTheBottomOpensUpwardsAndHelpIsSetIntoAWindow) {
  load("bar main at 1 25");
  EXPECT_EQ(screen().picture({1, 23, 26, 3}), Picture({
                                                  "      │ R&D page ►││ Up │",
                                                  "      └───────────┘└────┘",
                                                  " Add    Go↓   Quit",
                                              }));
  // Help given as text has no size of its own: its lines are joined and wrapped again, so "lets"
  // moves to the second row, and the item's name becomes the title.
  const OwnedWindow help = open_item_help(menus.menus[1].items[0]);
  set_window_shown(true, help);
  EXPECT_EQ(screen().picture({10, 10, 62, 7}),
            Picture({
                "┌────────────────────────── Add ────────────────────────────┐",
                "│ Adds a new record to the screen that you are on, and then │",
                "│ lets you fill it in.                                      │",
                "│                                                           │",
                "│ Ins  does the same                                        │",
                "│ F10  saves                                                │",
                "└───────────────────────────────────────────────────────────┘",
            }));
  EXPECT_EQ(screen().attribute_of("new"), on(Yellow, Green));
}

TEST(MenuSourceMistakes, NameTheirLine) {
  const std::string start = "bar main at 1 1\nitem \"Add\" command 1 shortcut \"AB\"\n";
  const std::pair<std::string, std::string> mistakes[] = {
      {"item \"Go\" opens nowhere", "3: there is no menu 'nowhere'"},
      {"item \"B&ar\" quit", "3: this hot key is taken"},
      {"item \"Go\" quit shortcut \"A\"", "3: this short-cut clashes"},
      {"item \"Go\" flies", "3: expected opens"},
      {"item \"" + std::string(75, 'x') + "\" quit", "1: the bar is 2 columns too short"},
      {"menu lost\nitem \"Go\" quit", "3: no item leads to this menu"},
      {"menu main", "3: there is such a menu already"},
      {"menu empty", "3: a menu begins with an item"},
      {"item \"Go\" opens go\nmenu go at 79 5\nitem \"Up\" quit", "4: the menu does not fit"},
      {"> fine\n> but *not this", "4: the closing * is missing"},
      {"position clock 5 10", "3: the date and the clock must lie in"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { compile("A.DMU", start + mistake.first); },
                ThrowsMessage<SourceError>(HasSubstr("A.DMU:" + mistake.second)));
  }
}

}  // namespace
}  // namespace tools
