/*
 * Checks the file picker on a small directory tree, first through its screen and then through the
 * list functions beneath it. The list is a grid of four columns, with files first, then a blank
 * row, then directories. The picker returns a full DOS name, or an empty string when left with
 * Esc.
 */
#include "runtime/dialogs/file_picker.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "runtime/dialogs/data_path.h"
#include "runtime/dialogs/file_list.h"
#include "runtime/dialogs/profile.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;
using test::Picture;

class FilePickerTest : public test::DialogTest {
 protected:
  FilePickerTest() {
    for (const char* name : {"top.dd1", "data/b.dd1", "data/a.txt", "data/skip.me",
                             "data/a_very_long_host_name.dd1", "data/quarterly_reports/q1.dd1"}) {
      scratch.write(name, "");
    }
  }
};

TEST_F(FilePickerTest, ListsFilesThenDirectoriesAndCopesWithLongNames) {
  // "a_" moves the selection past A.TXT to the first name that begins so, and the typed letters
  // show in the bottom border.
  type("a_").capture(shot).type("<Enter>");
  const std::string mask = scratch.home() / "data/*.dd1,*.txt";
  EXPECT_EQ(pick_file({.mask = mask}), "C:\\DATA\\A_VERY_LONG_HOST_NAME.DD1");
  EXPECT_EQ(data_path(), "C:\\DATA");

  // A cell holds 14 characters. A longer file name keeps 13 before the », and a directory keeps 12
  // to leave room for its backslash.
  EXPECT_EQ(shot.picture({8, 4, 62, 4}),
            Picture({"┌────────────────────────*.dd1,*.txt─────────────────────────┐",
                     "│ A.TXT          A_VERY_LONG_H» B.DD1                        │",
                     "│                                                            │",
                     "│ [PARENT DIR]   QUARTERLY_RE»\\                              │"}));
  EXPECT_EQ(shot.picture({8, 18, 62, 3}),
            Picture({"│              C:\\DATA\\A_VERY_LONG_HOST_NAME.DD1             │",
                     "│     To Change Drives - <Ctrl>+<Drive Letter>, F1 - Help    │",
                     "└A_──────────────────────────────────────────────────────────┘"}));
  EXPECT_EQ(shot.attribute_of("A_VERY"), on(Black, LightGrey));
}

TEST_F(FilePickerTest, BrowsesWithoutChangingTheCurrentDirectory) {
  // The mask's directory does not exist, so browsing starts in C:\, which has no parent entry. The
  // keys go down two directories and come back up through the parent entries.
  expect_no_text("PARENT").type("<End><Enter><End><Enter>").expect_text("Q1.DD1");
  type("<Down><Enter><Down><Enter><Enter>");
  EXPECT_EQ(pick_file({.mask = "nowhere\\*.DD1"}), "C:\\TOP.DD1");
  EXPECT_EQ(data_path(), "C:\\");

  platform::mount_drive('F', (scratch.home() / "data/quarterly_reports").string());
  // Drive B is not mounted, so its error must leave the list usable for the keys that follow.
  type("<CtrlB>").expect_text("DOS Error No.15 - INVALID DRIVE NUMBER").type(" <F1>");
  expect_text("Directory of Files").type(" <CtrlF><Enter>");
  EXPECT_EQ(pick_file({.mask = "*.DD1"}), "F:\\Q1.DD1");
  EXPECT_EQ(platform::full_path("."), "C:\\");
}

TEST_F(FilePickerTest, AnEmptyListTakesAnyKey) {
  type("<End><PgDn><Up>x<Enter><Esc>");
  // Directories are excluded too, since otherwise DATA would be listed and the list would not be
  // empty.
  EXPECT_EQ(pick_file({.mask = "*.NO", .exclude = kSubdirectory}), "");
}

TEST_F(FilePickerTest, MovesThroughALongList) {
  for (int number = 100; number < 202; ++number) {
    scratch.write("many/" + std::to_string(number), "");
  }
  FileList list = read_file_list("C:\\MANY\\", "*.*", {});
  // The view has 13 rows. "149" is entry 49, in row 12 and so at the bottom of the first view;
  // Down leads to "153" in row 13 and moves the top to 1. The 102 files end in row 25 and row 26
  // is blank, so ".." stands in row 27 and the top becomes 27 - 12 = 15.
  const struct {
    Key key;
    const char* name;
    int top_row;
  } steps[] = {
      {Key::Left, "100", 0},  {Key::Right, "101", 0}, {Key::PgDn, "149", 0}, {Key::Down, "153", 1},
      {Key::PgDn, "201", 13}, {Key::Right, "..", 15}, {Key::Up, "200", 15},  {Key::PgUp, "160", 15},
      {Key::PgUp, "108", 2},  {Key::End, "..", 15},   {Key::Home, "100", 0},
  };
  for (const auto& step : steps) {
    move_selection(list, step.key);
    EXPECT_EQ(list.at(list.selected).name, step.name);
    EXPECT_EQ(list.top_row, step.top_row) << step.name;
  }

  // Without a match the next name in order is selected: "1855" would stand between "185" and
  // "186".
  for (const auto& [typed, name] : {std::pair{"175", "175"}, {"17", "170"}, {"1855", "186"}}) {
    search_file_list(list, typed);
    EXPECT_EQ(list.at(list.selected).name, name);
  }

  dialog_profile().pickers.most_files = 4;
  list = read_file_list("C:\\MANY\\", "*.*", {});
  // Blank cells count as entries: 4 files, 4 blanks for the empty row and ".." make 9.
  EXPECT_EQ(list.entries.size(), 9);
  EXPECT_EQ(list.entries.back().name, "..");
}

}  // namespace
