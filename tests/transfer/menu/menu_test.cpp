/*
 * Runs the menu program as its user sees it, with files in a scratch directory. A test queues
 * keys, expected texts and captures; run then starts the program with its arguments and plays
 * them. Files that the program reads have to be in place before run, and captured screens and
 * written files are checked after it. Some tests run the program twice or more, to see what it
 * keeps in its colour file from one run to the next.
 */
#include "runtime/system/shared_space.h"
#include "tests/transfer/menu/program_test.h"
#include "tools/compiler.h"
#include "tools/definition_files.h"

namespace {

using test::Picture;

class XferoMenu : public test::XferoTest {
 protected:
  test::Screenshot shot;
};

TEST_F(XferoMenu, OnlyAYesQuits) {
  type("<End><Left><Left><Down>").expect_text("Save Options");
  type("<Left>").expect_text("Data File  ").type("<Esc>").capture(shot);
  // Both n and Esc take the question back, and the menu must still answer the keys that follow.
  type("<Esc>").expect_text("Quit Program [Y/N]").type("n<Enter>");
  type("q<Esc>").expect_no_text("Quit Program");
  run();
  EXPECT_EQ(shot.attribute_of("elect↓"), 0x4F);
}

TEST_F(XferoMenu, UnderAParentProgramQuittingIsReturning) {
  // The program gets the address of this block in its argument, so parent has to exist until run
  // is over.
  const runtime::SharedSpace parent =
      runtime::find_or_create_space("KVPAPGEN", 401, runtime::StringForm::Counted);
  type("q").expect_text("Return to Main Menu (Y/N)").type("<Esc>");
  run({"KVGV" + runtime::encode_space_argument(parent.block.address())});
}

TEST_F(XferoMenu, APlaybackGoesOnPastTheErrorLine) {
  // The last number on a line is the character code of the key. Status 0 shows that Quit and Enter
  // still got through after the error, which rang the bell once.
  scratch.write("KEYS", "0 0 0 73\r\n0 0 0 81\r\n0 0 0 13\r\n");  // Import, Quit, Enter
  EXPECT_EQ(run_to_its_end({"-SKEYS"}).status, 0);
  EXPECT_EQ(bells(), 1);
}

TEST_F(XferoMenu, HelpLeadsToTheManual) {
  // The first F1 brings up help on the item and the second the manual. Esc leads back to the help,
  // which the next key closes.
  type("<F1>").capture(shot).type("<F1>").expect_text("Getting started");
  type("<Esc>").expect_text("Adds records").type(" ").expect_no_text("Adds records");
  run();
  EXPECT_EQ(shot.attribute_of("Adds records"), 0x2F);
}

TEST_F(XferoMenu, ItemsAboveTheOperatorsLevelDoNotRunButShortCutsDo) {
  // This small menu replaces the usual one. MaxFilno is a text of the viewer, so its absence shows
  // that neither Enter nor the letter ran the item of level 5.
  scratch.write("BIN/XFERO.DMU", tools::compile("XFERO.DMU", R"(
    bar main at 1 1
      item "Secret" command 3 level 5
      item "Nothing" command 23
      item "Path" command 6 shortcut "P")"));
  type("<Home><Enter>s").expect_no_text("MaxFilno").type("<F1>n");
  type("<AltP>").expect_text("Set Drive/Path").type("<Esc>");
  run();
}

TEST_F(XferoMenu, WithoutItsMenuFileItFailsButKeepsTheColours) {
  std::filesystem::remove(scratch.home() / "BIN/XFERO.DMU");
  // Thirteen bytes are a complete set of colours. They must survive a start that fails, and not be
  // overwritten with the defaults.
  scratch.write("BIN/XFERO.DEF", "ABCDEFGHIJKLM");
  const platform::ProgramEnd end = run_to_its_end();
  EXPECT_NE(end.status, 0);
  EXPECT_TRUE(was_shown("C:\\BIN\\XFERO.DMU - FILE NOT FOUND"));
  EXPECT_EQ(scratch.read("BIN/XFERO.DEF"), "ABCDEFGHIJKLM");
}

TEST_F(XferoMenu, SetUpProgramsRunWhenTheyAreThere) {
  // The script stands in for one set-up program and writes down its arguments. The program behind
  // the a is not there, hence the DOS error. Of the two arguments of the menu, just -LCD is passed
  // on.
  scratch.write_script("KVPRINST.EXE", "echo \"$@\" >said");
  type("oa").expect_text("Loading Program.  Please Wait...").expect_text("DOS Error No. 2");
  type(" p").expect_no_text("Loading");
  run({"DATA/VQ", "-LCD"});
  EXPECT_EQ(scratch.read("said"), "-LCD\n");
}

TEST_F(XferoMenu, EachColourItemChangesItsOwnByte) {
  // Five bytes are too few for a set of colours, so the first run must fall back on the defaults.
  // Later runs start without a file, as each pass removes it.
  scratch.write("BIN/XFERO.DEF", "short");
  const std::string defaults = "\x4F\x3E\x3F\x3F\x7E\x70\x70\x70\x7E\x70\x4F\x2F\x2E";
  const std::string items = " lsfetmrkibhp";  // by the byte that they change
  for (std::size_t byte = 1; byte < items.size(); ++byte) {
    type("c" + items.substr(byte, 1) + "<Left><Enter>");
    run();
    std::string expected = defaults;
    // Left lowers the text colour in the low four bits by one and keeps the background in the high
    // four. So 0x3E becomes 0x3D, and 0x70 wraps round to 0x7F.
    expected[byte] = static_cast<char>((defaults[byte] & 0xF0) | ((defaults[byte] - 1) & 0x0F));
    EXPECT_EQ(scratch.read("BIN/XFERO.DEF"), expected) << items[byte];
    std::filesystem::remove(scratch.home() / "BIN/XFERO.DEF");
  }
}

TEST_F(XferoMenu, BackgroundsSpreadShowAtOnceAndLast) {
  test::Screenshot viewer;
  test::Screenshot next_run;
  type("cs<Down><Right><Enter>m<Down><Left><Enter>");
  // Two steps from 0x7E lead by way of 0x7F to 0x70, the colour of the text beside it. That is why
  // Alt-X is still 0x7E below.
  type("e<Right*2><Enter>").capture(shot);  // the colour of the key line's text: refused
  type("<Esc>v").capture(viewer).type("<Esc>");
  run();
  // A second run shows that the changes were saved, and the same checks are made on both screens.
  type("c").capture(next_run);
  run();

  EXPECT_EQ(viewer.attribute_of("MaxFilno"), 0x4F);
  for (const test::Screenshot& menu : {shot, next_run}) {
    EXPECT_EQ(menu.attribute_of("Drive/Path"), 0x4F);
    EXPECT_EQ(menu.attribute_of("VQ1.DAT"), 0x4E);
    EXPECT_EQ(menu.attribute_of("Export"), 0x6E);
    EXPECT_EQ(menu.attribute_of("elp Frame"), 0x60);
    EXPECT_EQ(menu.attribute_of("Alt-X"), 0x7E);
    EXPECT_EQ(menu.attribute_of("Back"), 0x70);
  }
}

TEST_F(XferoMenu, TheViewerPagesThroughTheSummary) {
  transfer::Definition definition{.most_keys = 2, .largest_record = 1000, .longest_key = 40};
  definition.files = {{"ONE.DAT", 999, 0, {{{40, 30, 'U', 'F'}}}}, {"TWO.DAT", 1000, 1}};
  scratch.write("DATA/TWO.DD1", tools::summary_file(definition));
  // The check is carried out later, while run plays the keys, so the lambda copies both strings;
  // references would outlive the parameters.
  const auto expect_first_keys = [&](std::string table, std::string cells) {
    type("<Down>").then([=] {
      EXPECT_EQ(test::screen().picture({59, 3, 10, 1}), Picture({table}));
      EXPECT_EQ(test::screen().text(10, 5, 9), cells);
    });
  };

  // Up on the first table has no effect, and neither has the last of the five Downs, which finds
  // KeyUse again.
  type("v<Up>").capture(shot);
  expect_first_keys("KeyLen", "│ 40│   │");
  expect_first_keys("KeySeg1Len", "│ 30│   │");
  expect_first_keys("KeyType", "│ U │   │");
  expect_first_keys("KeyUse", "│ F │   │");
  expect_first_keys("KeyUse", "│ F │   │");
  type("<Up*4>").expect_text("TWO.DAT");
  type("f").expect_text("TWO       .DD2 Does not exist").type(" ").expect_text("Drive/Path");
  run({"DATA/TWO"});

  EXPECT_TRUE(
      shot.contains("Name TWO      MaxFilno  2 MaxKeyNo  2 MaxDataRecSize 1000 MaxKeyLen  40"));
  // The column has three places, so 999 is shown as it is and 1000 as Big.
  EXPECT_EQ(shot.picture({4, 18, 22, 3}), Picture({"RecSize  │999│Big│   │",  //
                                                   "         ├───┼───┼───┼",  //
                                                   "LinkBack │  0│  1│   │"}));
}

TEST_F(XferoMenu, TheViewerStepsThroughTheFields) {
  scratch.write(
      "DATA/VQ.DD2",
      tools::field_file({{.name = "A_LONG_NAME", .picture = "250X", .width = 250},
                         {.file_number = 2, .name = "AGE", .picture = "2#", .width = 2}}));
  // With two fields the second n has nowhere further to go and stays on AGE; t returns to the
  // first.
  type("vf").expect_text("A_LONG_NAME").type("nn").capture(shot);
  type("t").expect_text("A_LONG_NAME").type("<Esc>");
  // The file is emptied after the viewer has opened but before f is pressed. The fields must
  // therefore be read at that key, and n and t must cope with having none.
  type("v").then([&] { scratch.write("DATA/VQ.DD2", ""); });
  type("fnt").expect_text("Field Definition").expect_no_text("A_LONG_NAME").type("<Esc>");
  run();

  EXPECT_EQ(shot.picture({16, 10, 50, 1}), Picture({"File Number :  2  Field Name: AGE"}));
  EXPECT_EQ(shot.picture({10, 18, 50, 1}), Picture({"C               0            2       2#"}));
}

}  // namespace
