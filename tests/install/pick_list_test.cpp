#include "install/pick_list.h"

#include "tests/support/scripted_console.h"

namespace install {
namespace {

using PickList = test::ConsoleTest;

TEST_F(PickList, ALongListScrollsAndKeepsToTheScreen) {
  std::string codes;
  for (int item = 10; item < 40; ++item) codes += '|' + std::to_string(item);
  test::Screenshot scrolled;
  type("<Up><Space><Down*24>").capture(scrolled).type("<Enter>");
  platform::move_cursor(78, 20);
  EXPECT_EQ(pick_from_list(codes, "", 0x17), "34");
  EXPECT_EQ(scrolled.picture({74, 1, 4, 2}), test::Picture({"┌──┐", "│12│"}));
  EXPECT_EQ(scrolled.picture({74, 24, 4, 2}), test::Picture({"│34│", "└↕─┘"}));
}

}  // namespace
}  // namespace install
