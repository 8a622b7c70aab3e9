#include "runtime/menus/selection.h"

#include "runtime/input/keyboard.h"
#include "runtime/menus/drawing.h"
#include "runtime/menus/shortcuts.h"
#include "runtime/system/global_space.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using test::Picture;
using test::screen;
using enum ItemKind;
using enum MenuDirection;

class Menus : public test::ConsoleTest {
 protected:
  Menus() {
    init_menu_runtime();
    add({.layout = {.area = {1, 1, 40, 1}, .frame = kNoFrame, .number = 1},
         .bar = true,
         .items = {{.column = 2, .text = "File", .kind = SubMenu, .target = "2"},
                   {.column = 8, .text = "Run", .kind = Command, .shortcut = "AB "},
                   {.column = 13, .text = "Edit", .kind = SubMenu, .target = "3"},
                   {.column = 19, .text = "v1", .kind = Inactive}}});
    add({.layout = {.area = {2, 3, 9, 4}, .number = 2},
         .items = {{.row = 1, .text = "Save", .kind = Command, .shortcut = "XB "},
                   {.row = 2, .text = "Purge", .kind = Command, .level = 5, .shortcut = "P  "},
                   {.row = 3, .text = "Sort", .kind = Routine, .shortcut = "AC9"},
                   {.row = 4, .text = "More", .kind = SubMenu, .target = "4", .shortcut = "M  "}}});
    add({.layout = {.area = {13, 3, 8, 1}, .number = 3}, .items = {{.text = "Cut"}}});
    add({.layout = {.area = {13, 6, 8, 1}, .number = 4}, .items = {{.text = "Deep"}}});
    build_shortcut_list(menus);
    open_menu_chain(menus, 1);
  }

  void add(Menu menu) { add_menu(menus, std::move(menu)); }
  std::string current() const { return menus.current_item->text; }

  /// The item that a short-cut runs.
  std::string run_by(Key first, std::string_view rest) {
    std::string ran;
    type(rest);
    select_by_typed_letters(first, menus, [&](MenuSystem&, MenuItem& item) { ran = item.text; });
    return ran;
  }

  MenuSystem menus;
};

TEST_F(Menus, AChainOpensFromTheTopWithTheWayDownHighlighted) {
  menus.menus[1].remembered = &menus.menus[1].items[1];
  open_menu_chain(menus, 4);
  EXPECT_EQ(screen().picture({1, 1, 22, 7}), Picture({
                                                 " File↓ Run  Edit↓ v1",
                                                 "┌─────────┐",
                                                 "│ Save    │",
                                                 "│ Purge   │",
                                                 "│ Sort    │┌────────┐",
                                                 "│ More   ►││ Deep   │",
                                                 "└─────────┘└────────┘",
                                             }));
  const ItemColours colours;
  EXPECT_EQ(screen().attribute_of("ile"), colours.highlight);
  EXPECT_EQ(screen().attribute_of("More"), on(White, LightGrey));
  EXPECT_EQ(screen().attribute_of("Save"), colours.hot_key);
  EXPECT_EQ(screen().attribute_of("ave"), colours.available);
  EXPECT_EQ(screen().attribute_of("Purge"), colours.unavailable);

  EXPECT_TRUE(leave_submenu(menus));
  EXPECT_EQ(current(), "More");
  EXPECT_FALSE(screen().contains("Deep"));
  EXPECT_TRUE(leave_submenu(menus));
  EXPECT_FALSE(leave_submenu(menus));
  EXPECT_EQ(current(), "File");
}

TEST_F(Menus, AnItemIsFoundByTheMenuThatItOpens) {
  Menu& bar = *find_menu(menus, 1);
  const std::pair<int, std::string_view> cases[] = {{3, "Edit"}, {4, "v1"}, {9, "v1"}};
  for (const auto& [number, item] : cases) {
    EXPECT_EQ(find_item_for_submenu(menus, bar, number)->text, item) << number;
  }
}

TEST_F(Menus, MenusThatOpenEachOtherDoNotLoop) {
  menus.menus[4].items[0] = {.text = "Back", .kind = SubMenu, .target = "1"};
  close_menu_window(menus.current_menu);
  open_menu_chain(menus, 4);
  open_menu_chain(menus, 4);
  EXPECT_EQ(current(), "Back");
}

TEST_F(Menus, StepsPassOverUnavailableItemsAndOnlyKeysGoRound) {
  enter_submenu(menus, 2);
  next_selectable_item(menus, Next);
  EXPECT_EQ(current(), "Sort");
  set_access_level(5);
  next_selectable_item(menus, Previous);
  EXPECT_EQ(current(), "Purge");

  go_to_last_item(menus);
  input_flags().mouse_key = true;
  next_selectable_item(menus, Next);
  EXPECT_EQ(current(), "More");
  menu_step(menus, Previous);
  EXPECT_EQ(current(), "More") << "the bar is at its left end";
  input_flags().mouse_key = false;
  next_selectable_item(menus, Next);
  EXPECT_EQ(current(), "Save");

  for (MenuItem& item : menus.current_menu->items) item.second_level = 10;
  next_selectable_item(menus, Next);
  EXPECT_EQ(current(), "Save");
}

TEST_F(Menus, AnOpenPullDownFollowsAlongTheBar) {
  menu_step(menus, Previous);
  EXPECT_EQ(current(), "Edit");
  EXPECT_FALSE(screen().contains("Cut"));

  enter_submenu(menus, 3);
  menu_step(menus, Previous);
  EXPECT_EQ(current(), "Run");
  EXPECT_FALSE(screen().contains("Cut"));
  menu_step(menus, Previous);
  EXPECT_EQ(current(), "Save");

  leave_submenu(menus);
  menu_step(menus, Previous);
  EXPECT_EQ(current(), "Edit");
}

TEST_F(Menus, AHotKeyChoosesOnlyWhenItIsUnambiguous) {
  EXPECT_TRUE(select_by_hot_key(character_key('R'), menus));
  EXPECT_FALSE(select_by_hot_key(character_key('V'), menus));
  EXPECT_EQ(current(), "Run");

  open_menu_chain(menus, 2);
  for (const std::string_view expected : {"Sort", "Save"}) {
    EXPECT_FALSE(select_by_hot_key(character_key('S'), menus));
    EXPECT_EQ(current(), expected);
  }
  EXPECT_FALSE(select_by_hot_key(character_key('P'), menus));

  menus.current_item->text = "Ä"_pc;
  EXPECT_FALSE(select_by_hot_key(extended_key(U'Ä'_pc), menus));
}

TEST_F(Menus, ShortcutsReachItemsOfAnyMenu) {
  EXPECT_TRUE(starts_shortcut(menus, Key::AltX));
  EXPECT_FALSE(starts_shortcut(menus, Key::AltB));
  EXPECT_FALSE(starts_shortcut(menus, character_key(key_code(Key::AltX))));

  EXPECT_EQ(run_by(Key::AltA, "b"), "Run");
  EXPECT_EQ(run_by(Key::AltX, "<AltB>"), "Save");
  EXPECT_EQ(run_by(Key::AltA, "x"), "");
  EXPECT_EQ(run_by(Key::AltP, ""), "");
  EXPECT_EQ(current(), "File");

  EXPECT_EQ(run_by(Key::AltM, ""), "");
  EXPECT_EQ(current(), "Deep");
  EXPECT_EQ(run_by(Key::AltA, "c9"), "Sort");
  EXPECT_EQ(current(), "Sort");
  EXPECT_EQ(menus.current_menu->number(), 2);
}

TEST(AltKey, FollowsTheKeyboard) {
  const std::pair<char, int> codes[] = {{'A', 0x9E}, {'M', 0xB2}, {'P', 0x99}, {'1', 0xF8},
                                        {'8', 0xFF}, {'9', 0x80}, {'0', 0x81}, {'=', 0x83}};
  for (const auto& [character, code] : codes) EXPECT_EQ(alt_key(character), extended_key(code));
  EXPECT_EQ(alt_key('?'), character_key('?'));
  EXPECT_EQ(alt_key('!'), Key::None);
}

}  // namespace
}  // namespace runtime
