/*
 * Plays scripted keys to the whole menu program and checks which directory, definition and data
 * file its status lines show. Each test queues keys and expectations first; `run` then adds the
 * quitting keys and plays them, so nothing queued is checked before that call. A selection comes
 * from the argument, an options file or the menus, and the tests cover how these replace each
 * other.
 */
#include "transfer/shell/selection.h"

#include "runtime/database/engine.h"
#include "tests/transfer/menu/program_test.h"
#include "tools/definition_files.h"

namespace {

using namespace transfer;
using namespace std::string_literals;
using test::Picture;

class Selecting : public test::XferoTest {
 protected:
  test::Screenshot shot;
};

TEST_F(Selecting, TheArgumentNamesADefinitionOrADirectory) {
  scratch.write("DATA/XFERO.OPT", options_bytes({"C:\\DATA\\", "VQ", "VQ3.DAT", 3}));
  // A definition named in the argument starts with its first file; the saved VQ3.DAT counts only
  // when the argument is the directory alone. A missing directory or a switch leaves the program
  // at the home.
  const std::vector<std::pair<std::string, std::string>> cases{
      {scratch.home() / "DATA/VQ", "C:\\DATA\\|VQ|VQ1.DAT"},
      {"bin\\..\\data\\vq", "C:\\DATA\\|VQ|VQ1.DAT"},
      {"DATA", "C:\\DATA\\|VQ|VQ3.DAT"},
      {"DATA\\..\\BIN", "C:\\BIN\\||"},
      {"NOWHERE", "C:\\||"},
      {"-LCD", "C:\\||"},
  };
  for (const auto& [argument, expected] : cases) {
    SCOPED_TRACE(argument);
    expect_selection(expected);
    run({argument});
  }
}

TEST_F(Selecting, SavedOptionsKeepOnlyWhatStillExists) {
  // A directory that is gone is replaced by the one holding the options file. A missing definition
  // takes the data file with it, but not the reverse, and number 9 falls back to VQ1.DAT although
  // VQ2.DAT exists.
  const std::vector<std::pair<Selection, std::string>> cases{
      {{"C:\\GONE\\", "VQ", "VQ2.DAT", 2}, "C:\\DATA\\|VQ|VQ2.DAT"},
      {{"C:\\DATA\\", "GONE", "VQ2.DAT", 2}, "C:\\DATA\\||"},
      {{"C:\\DATA\\", "VQ", "GONE.DAT", 2}, "C:\\DATA\\|VQ|"},
      {{"C:\\DATA\\", "VQ", "VQ2.DAT", 9}, "C:\\DATA\\|VQ|VQ1.DAT"},
      {{"C:\\", "DATA\\VQ", "", 1}, "C:\\||"},
  };
  for (const auto& [saved, expected] : cases) {
    scratch.write("DATA/XFERO.OPT", options_bytes(saved));
    expect_selection(expected);
    run({"DATA"});
  }

  // A sound file has 77 bytes: 1 + 52 for the path, 1 + 8 for the name, 1 + 12 for the data file,
  // 2 for the number. The first case is one byte short; the second counts 53 characters in a path
  // field of 52.
  const std::string sound = options_bytes({"C:\\DATA\\", "VQ", "VQ1.DAT"});
  for (const std::string& damaged : {sound.substr(0, 76), '\x35' + sound.substr(1)}) {
    scratch.write("DATA/XFERO.OPT", damaged);
    expect_text("Incompatible XFERO.OPT !!  Please Delete It").type(" ");
    expect_selection("C:\\||");
    run({"DATA"});
  }
}

TEST_F(Selecting, OptionsAreSavedAndLoaded) {
  type("sf<Right><Enter><Esc>os<Enter>");
  type("s<F5>gone\\x<Enter>").expect_text("Unable to create XFERO.OPT").type(" ");
  type("l<F5>gone<Enter>").expect_text("File not found").type("<Esc>").expect_no_text("ERROR");
  expect_selection("C:\\DATA\\||");
  type("l<Enter>");
  expect_selection("C:\\DATA\\|VQ|VQ2.DAT");
  run();

  // The path's count, \x34, is 52: 8 characters and 44 blanks. It has a literal of its own because
  // the C after it would be read as a hex digit. The `s` suffix keeps the final zero byte.
  EXPECT_EQ(scratch.read("DATA/XFERO.OPT"),
            "\x34"
            "C:\\DATA\\" +
                std::string(44, ' ') + "\x08VQ      \x0CVQ2.DAT     \2\0"s);
}

TEST_F(Selecting, ASavedPathNeverLeadsToWhateverHasItsSpareLetterNextTime) {
  // With 60 letters the name alone exceeds the 52 path bytes of an options file; the program shows
  // such a directory as a drive letter, which can differ in the next run.
  const std::filesystem::path deep = scratch.home() / std::string(60, 'X');
  for (const char* name : {"MINE", "OTHER"}) {
    std::filesystem::create_directories(deep / name);
    std::filesystem::copy(scratch.home() / "DATA", deep / name);
  }
  expect_selection("D:\\|VQ|VQ1.DAT");
  type("sf<Right><Enter><Esc>os<F5>C:\\MY.OPT<Enter>").expect_text("not a lasting one");
  type("<Esc>s<Enter>");
  run({deep / "MINE/VQ"});
  EXPECT_FALSE(scratch.exists("MY.OPT"));

  // Now the other directory is the current one, and gets the letter first.
  std::filesystem::current_path(deep / "OTHER");
  expect_selection("E:\\|VQ|VQ2.DAT");
  type("sp<F5>D:\\<Enter><Esc>ol<F5>E:\\XFERO.OPT<Enter>");
  expect_selection("E:\\|VQ|VQ2.DAT");
  run({deep / "MINE"});

  scratch.write(deep / "MINE/XFERO.OPT", options_bytes({"D:\\", "VQ", "VQ3.DAT", 3}));
  expect_selection("E:\\|VQ|VQ3.DAT");
  run({deep / "MINE"});
}

TEST_F(Selecting, OnlyFilesOfTheRightRecordSizeAreOffered) {
  // VQ2.DAT now has the record size of VQ3.DAT and VQ5.DAT is gone, so the picker leaves both out.
  scratch.write("DATA/VQ2.DAT", scratch.read("DATA/VQ3.DAT"));
  std::filesystem::remove(scratch.home() / "DATA/VQ5.DAT");

  type("sf<Up><Left><Right><Down><Left><Down><Right>").capture(shot).type("<Enter>");
  expect_selection("C:\\DATA\\|VQ|VQ7.DAT");
  type("f<Right><AltX>");
  expect_selection("C:\\DATA\\|VQ|VQ7.DAT");
  run();

  EXPECT_EQ(shot.picture({5, 10, 56, 2}),
            Picture({"  VQ1.DAT       VQ3.DAT       VQ4.DAT       VQ6.DAT", "  VQ7.DAT"}));
  EXPECT_EQ(shot.attribute(7, 11), 0x70);
  EXPECT_EQ(shot.attribute(7, 10), 0x1F);
}

TEST_F(Selecting, EscInThePickerBringsBackTheWholeDefinition) {
  scratch.write("DATA/OTHER.DD1", tools::summary_file({.files{{.name = "NONE.DAT"}}}));
  // Returns a step for the script, so the key form is compared when the keys before it have been
  // taken, not while the script is being queued.
  const auto expect_key_form = [](runtime::KeyForm form) {
    return [form] { EXPECT_EQ(runtime::engine().key_form, form); };
  };

  type("sdother<Enter>").then(expect_key_form(runtime::KeyForm::Counted));
  type("<Esc>").then(expect_key_form(runtime::KeyForm::ZeroTerminated));
  expect_selection("C:\\DATA\\|VQ|VQ1.DAT");
  type("<Esc>v").expect_text("VQ7.DAT").type("<Esc>");

  // Without a name the file picker opens; without a data file there is nothing to import into.
  type("sd<Enter>ot<Enter><Enter>");
  expect_selection("C:\\DATA\\|OTHER|");
  type("<Esc>i").expect_text("No Definition or data file has been selected").type(" ");
  run();
}

TEST_F(Selecting, ADamagedDefinitionIsNotSelected) {
  scratch.write("DATA/BAD.DD1", "short");
  type("sdbad<Enter>").expect_text("BAD.DD1 is damaged").type(" ");
  expect_selection("C:\\DATA\\|VQ|VQ1.DAT");
  run();
}

TEST_F(Selecting, AnotherPathDropsTheSelectionAndTheSameKeepsIt) {
  scratch.write("DATA/XFERO.OPT", options_bytes({"C:\\DATA\\", "VQ", "VQ4.DAT", 4}));
  type("sp<F5>\\gone<Enter>").expect_text("That drive or directory does not exist");
  type("<F5>c:\\data<Enter>").expect_no_text("ERROR");
  // VQ1.DAT shows that entering the same path did not read the options file, which names VQ4.DAT;
  // coming back from BIN below does.
  expect_selection("C:\\DATA\\|VQ|VQ1.DAT");
  type("p<End>..\\bin<Enter>");
  expect_selection("C:\\BIN\\||");
  type("p<F5>\\data<Enter>");
  expect_selection("C:\\DATA\\|VQ|VQ4.DAT");
  run();
}

}  // namespace
