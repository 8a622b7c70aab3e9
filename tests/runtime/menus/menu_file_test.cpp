#include "runtime/menus/menu_file.h"

#include <gmock/gmock.h>

#include "runtime/menus/drawing.h"
#include "runtime/menus/loader.h"
#include "runtime/text/bytes.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::string window_head(int number, int row, int width) {
  ByteWriter head;
  head.u8(number).i16(5).i16(row).u8(width).u8(1).u8(0x1F).u8(0x1E).u8(0);
  return head.bytes("─┐│┘─└│┌"_pc).u8(0).counted_text("", 41).written();
}

std::string image(int row, std::string_view text) {
  return window_head(0, row, 20) +
         ByteWriter().u8(1).u8(0x1F).u8(1).u8(1).counted_text(text).u8(0).written();
}

/// A bar with one item, "Add", which runs command 7 and has help.
std::string menu(int number, bool second_level = true) {
  return window_head(number, 10, 30) + "\x70\x78\x74\0\1\1\x30"s + "\2\1\3\2P" +
         (second_level ? "\4" : "") + "\1a\0017N\1b\3AddAD \1" + image(15, "It adds.");
}

/// The date and the lock keys lie outside their windows.
const std::string kHeader = "\1\xB0\x17"s + "\3\1\0"s + "\25\1\0"s + "\30\2\1"s + "\3\25\0"s +
                            "\1" + image(2, "Top") + "\0"s;
const std::string kVersion = "\5VER02";

std::vector<int> numbers_of(const std::string& bytes, MenuRange range) {
  const MenuFile file = parse_menu_file(bytes, range).value();
  std::vector<int> numbers;
  for (const Menu& each : file.menus) numbers.push_back(each.number());
  return numbers;
}

TEST(MenuFile, ReadsBothVersionsAndWritesTheNewer) {
  for (const bool versioned : {false, true}) {
    const MenuFile file =
        parse_menu_file((versioned ? kVersion : "") + kHeader + menu(4, versioned)).value();
    EXPECT_EQ(file.rows_needed, 25);
    const Menu& bar = file.menus.at(0);
    EXPECT_TRUE(bar.bar);
    EXPECT_EQ(bar.item_colours.hot_key, 0x74);
    EXPECT_EQ(bar.item_colours.highlight, 0x30);
    const MenuItem& item = bar.items.at(0);
    EXPECT_EQ(item.text, "Add");
    EXPECT_EQ(item.level, 3);
    EXPECT_EQ(item.second_level, versioned ? 4 : 0);
    EXPECT_EQ(hot_key_letter(item), 'd');
    EXPECT_EQ(target_number(item), 7);
    EXPECT_EQ(item.shortcut, "AD ");
  }

  std::string bytes = kVersion + kHeader + menu(4);
  bytes[kVersion.size()] = 43;
  bytes[kVersion.size() + kHeader.size() + 18] = 1;  // where an empty title is always put
  EXPECT_EQ(menu_file_bytes(parse_menu_file(bytes).value()), bytes);
}

TEST(MenuFile, SkippedMenusDoNotCount) {
  const std::string bytes = kVersion + kHeader + menu(5) + menu(0) + menu(2) + menu(3) + menu(4);
  EXPECT_THAT(numbers_of(bytes, {3, 2}), ElementsAre(5, 3));
  EXPECT_THAT(numbers_of(bytes, {0, 0}), ElementsAre(5, 2, 3, 4));
}

class MenuLoader : public test::ConsoleTest {
 protected:
  MenuLoader() { init_menu_runtime(); }

  void load(const std::string& bytes) {
    scratch.write("A.MEN", bytes);
    load_menu_file(menus);
  }

  MenuSystem menus{.file_name = "A.MEN"};
};

TEST_F(MenuLoader, SetsUpTheScreenAndStartsInTheLowestMenu) {
  load(kVersion + kHeader + menu(5) + menu(3));
  EXPECT_EQ(menus.file_name, "C:\\A.MEN");
  EXPECT_EQ(menus.current_menu->number(), 3);
  const StatusPositions& positions = display_settings().positions;
  EXPECT_EQ(positions.data_set, (PositionTriplet{3, 1, 0}));
  EXPECT_EQ(positions.clock, (PositionTriplet{24, 2, 1}));
  EXPECT_EQ(positions.date.column, 0);
  EXPECT_EQ(positions.lock_keys.column, 0);

  redraw_all_windows();
  EXPECT_EQ(test::screen().text(2, 2, 6), "░░│Top");
  EXPECT_EQ(test::screen().text(1, 21, 3), "░░░") << "a default line window stays hidden";

  expect_text("It adds.").type("<Esc>");
  show_menu_item_help(menus);
  free_menus(menus);
  EXPECT_EQ(top_window(), nullptr);
}

TEST_F(MenuLoader, FailuresLeaveNoMenus) {
  load_menu_file(menus);
  EXPECT_EQ(menus.current_menu, nullptr);
  EXPECT_EQ(menus.top_line, nullptr);

  load("\1 \7");
  EXPECT_EQ(menus.current_menu, nullptr);
  EXPECT_EQ(menus.top_line->area, (Area{2, 2, 78, 3}));
  EXPECT_EQ(menus.bottom_line->area, (Area{2, 22, 78, 3}));

  load(kVersion + static_cast<char>(43) + kHeader.substr(1) + menu(1));
  EXPECT_EQ(menus.current_menu, nullptr);
  EXPECT_TRUE(was_shown("Not Enough Lines Available.  Needs :43"));
}

TEST_F(MenuLoader, ATruncatedFileKeepsOnlyWholeItems) {
  const std::string whole = kVersion + kHeader + menu(1);
  const std::string bytes = whole + menu(2);
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    load_menus(menus, bytes.substr(0, size));
    EXPECT_EQ(menus.current_item != nullptr, size >= whole.size()) << size;
    EXPECT_EQ(menus.shortcuts.size(), size >= whole.size() ? 1 : 0) << size;
  }
}

}  // namespace
}  // namespace runtime
