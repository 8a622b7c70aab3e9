/*
 * Plays scripted keys through the whole program and checks what the screens show, how the program
 * ends and which files it leaves changed. Most tests make a data set, queue steps with type and
 * expect_text, and then let run or run_to_end play them, so captured screens and end states can be
 * checked only after that call. Tests whose files are missing, damaged or refused by the disk turn
 * watching off first. The menu tests at the start and the end load the menus directly and never
 * start the main loop.
 */
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "contacts/commands/menu_items.h"
#include "runtime/database/io_error.h"
#include "runtime/menus/selection.h"
#include "runtime/system/paths.h"
#include "tests/contacts/commands/telvinor_test.h"
#include "tests/support/data_set_checker.h"
#include "tools/compiler.h"

namespace test {
namespace {

using namespace contacts;
using testing::HasSubstr;
using testing::IsEmpty;

using Program = TelvinorTest;

TEST_F(Program, TheMenuReachesEveryCommandAndHasHelpForEveryItem) {
  ContactMenus menus;
  ASSERT_TRUE(load_contact_menu(menus));
  std::set<int> commands;
  for (const auto& [number, menu] : menus.system.menus) {
    for (const runtime::MenuItem& item : menu.items) {
      // An inactive item needs no help. An item of another kind than Command needs it too, but
      // adds no number to the set.
      if (item.kind == runtime::ItemKind::Inactive) continue;
      EXPECT_NE(item.help_image, "") << item.text;
      if (item.kind == runtime::ItemKind::Command) commands.insert(target_number(item));
    }
  }
  // The set sorts the numbers and drops repeats, so a command that several menus offer is listed
  // once here.
  EXPECT_THAT(commands,
              testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 23, 24,
                                   25, 26, 27, 101, 102, 103, 104, 105, 106, 107));
}

TEST_F(Program, EveryCommandBehavesOnAnEmptyDataSet) {
  given();
  for (int number = 1; number <= kScreenCount; ++number) {
    type(std::to_string(number) + "<Up><Down><PgUp><PgDn><F3>cdgnpfludb<Esc>tasby<Esc>");
    // Adding is tried from screen 2 on, where it is refused as long as there is no contact. On
    // screen 1 it would begin one, and the data set might not stay empty.
    if (number > 1) type("ae");
    expect_screen(number, "1  2  3  4  5  6  7  ║");
  }
  type("sc<Enter*3>sd<Enter*3>ss<Enter*2>sg<Enter*2>sh<Enter*2>5f1e<Esc>");
  run();
  EXPECT_TRUE(was_shown("Add a Contact to screen 1 first ! (Push 1, choose Add.)"));
  for (const FileId file : kAllFiles) {
    // The category list has no screen, and given() has put Client and Family into it, so it would
    // not be empty.
    if (!has_screen(file)) continue;
    EXPECT_THAT(stored_records(scratch.home(), file), IsEmpty());
  }
}

TEST_F(Program, TheStatusLineAndTheBarFrameTheScreenWhateverItsHeight) {
  given();
  scratch.set_variable("KVLINES", "43");
  Screenshot shot;
  type("t").capture(shot).type("<Esc>");
  run();
  EXPECT_THAT(shot.line(1), testing::AllOf(HasSubstr("10:30 am"), HasSubstr("March 15, 1995"),
                                           testing::EndsWith("C:\\VQ")));
  EXPECT_THAT(shot.line(41), HasSubstr("Screen saver delay"));
  EXPECT_THAT(shot.line(43), HasSubstr("Add  Edit  Find  Copy  Delete"));
}

TEST_F(Program, EscLeavesAPullDownAndThenAsksToQuit) {
  given();
  type("g<Right>").expect_text("Category").expect_no_text("Previous");
  type("<Down><F1>").expect_text("or by an associate").type("<Esc><Esc>");
  // Of the three Escs the first closes the help, the second the pull-down, and just the third
  // raises the question, which the fourth then declines.
  expect_no_text("Quit Database").type("<Esc>").expect_text("Quit Database").type("<Esc>");
  type("qn<F2>").expect_text("Today!").type("<Enter>qy");
  EXPECT_EQ(run_to_end().status, 0);
  EXPECT_TRUE(was_shown("Closing files, wait a moment..."));
}

TEST_F(Program, AKeyOnAProtectedItemDoesAfterTheWarningWhatTheOperatorMay) {
  given_three_contacts();
  // This one-item menu takes the place of the delivered one. Its item needs level 5, so keys meant
  // for a menu item run into the warning.
  scratch.write("TCUA.MEN", tools::compile("TCUA.MEN", R"(
    bar main at 1 25
      item "Delete" command 9 level 5)"));
  type("<Down>").expect_text("All Items Are Protected").type("x").expect_text("Brill");
  // The contact must still be Brill after each key: the warning may hold up a permitted move, but
  // it must not let a deletion through.
  for (const char* key : {"<Del>", "<Enter>"}) {
    type(key).expect_text("All Items Are Protected").type("x").expect_text("Brill");
    expect_no_text("DELETE");
  }
  type("<AltL>").expect_no_text("Protected");
  run();
}

TEST_F(Program, WhatKeepsItFromStartingIsShownAndReported) {
  // There is no complete data set here for the check at each wait to look at.
  watching = false;
  EXPECT_THAT(run_to_end({"nowhere"}).reason, HasSubstr("nowhere"));
  EXPECT_TRUE(was_shown("You have supplied an invalid path Program Aborted"));

  EXPECT_THAT(run_to_end().reason, HasSubstr("CTGRIE1.DAT: No such file"));
  EXPECT_TRUE(was_shown("WARNING: Can't Open/Create All Files"));

  given();
  scratch.write("VQ.KVW", "");
  expect_text("NOT ENOUGH MEMORY [").type("x");
  EXPECT_THAT(run_to_end().reason, HasSubstr("VQ.KVW"));

  // VQ.KVW is still empty from the case before, yet TCUA.MEN is what gets reported, so the menu
  // file is read earlier.
  scratch.write("TCUA.MEN", "");
  expect_text("No Files Found  [TCUA.MEN]").type("x");
  EXPECT_THAT(run_to_end().reason, HasSubstr("TCUA.MEN"));
}

TEST_F(Program, ASaveThatTheDiskRefusesIsNeverTakenForDone) {
  watching = false;
  given_three_contacts();
  std::optional<FileFaults> full_disk;
  Files before;
  // The disk fills up only once the name is typed. Set any earlier, the fault could strike while
  // the program starts, and the snapshot would not show the files as they were just before the
  // save.
  type("aDelta").then([&] {
    before = scratch.files();
    full_disk.emplace(Fault::DiskFull, 1);
  });
  type("<F10>").expect_text("Database I/O Fatal Error").type("x");
  EXPECT_NE(run_to_end().status, 0);
  EXPECT_THAT(stored({kContact.company}), testing::ElementsAre("Acme", "Brill", "Crane"));
  // Neither the keys of the record that was refused nor anything else reaches the disk after it.
  Files after = scratch.files();
  // The log of the error is expected to be written, so it is left out of the comparison.
  after.erase(std::string(runtime::kErrorLogName));
  std::vector<std::string> changed;
  for (const auto& [name, content] : after) {
    if (before[name] != content) changed.push_back(name);
  }
  EXPECT_THAT(changed, IsEmpty());
  // The loop visits only names that still exist, so a file that has vanished shows in the sizes
  // alone.
  EXPECT_EQ(after.size(), before.size());
}

TEST_F(Program, ADataFileMadeAtTheStartIsNotTakenForMadeUntilItsNamesAreSaved) {
  watching = false;
  given_three_contacts();
  // Takes away the data file and its indexes together, so that each round has to make all of the
  // names again.
  const auto remove_schedule = [&] {
    std::filesystem::remove(scratch.home() / data_file_name(FileId::Schedule));
    for (const IndexDefinition& index : indexes_of(FileId::Schedule)) {
      std::filesystem::remove(scratch.home() / index_file_name(index.id));
    }
  };
  int failed = 0;
  // Round n lets the nth directory sync fail. The schedule has two indexes, so rounds 1 to 3 fail
  // and round 4 meets no fault and leaves the loop. HasFailure stops a loop that has no other
  // bound.
  for (int sync = 1; !HasFailure(); ++sync) {
    SCOPED_TRACE("failed directory sync " + std::to_string(sync));
    remove_schedule();
    const int outcome = run_in_child([&] {
      const FileFaults faults(Fault::DirectorySync, sync);
      // The key that ends the fatal error's box, or leaves the main loop.
      set_key_source([keys = std::string("qy")]() mutable -> std::optional<runtime::Key> {
        if (keys.empty()) return std::nullopt;
        const char key = keys.front();
        keys.erase(0, 1);
        return runtime::character_key(key);
      });
      const platform::ProgramEnd end = run_to_end();
      // The fault's number lies beyond the last sync, so the start went through and "qy" quit the
      // program. The 2 tells the parent that the rounds are over.
      if (!faults.struck()) {
        EXPECT_EQ(end.status, 0) << end.reason;
        return 2;
      }
      EXPECT_NE(end.status, 0);
      EXPECT_TRUE(screen().contains("Database I/O Fatal Error")) << screen();
      EXPECT_THAT(end.reason, HasSubstr("Input/output error"));
      return 0;
    });
    if (outcome == 2) break;
    EXPECT_EQ(outcome, 0);
    ++failed;
  }
  EXPECT_EQ(failed, 1 + std::ssize(indexes_of(FileId::Schedule)))
      << "the data file's name, and then each index's";
}

TEST_F(Program, ASaverDelayThatCannotBeStoredIsReportedAtTheEnd) {
  // run_to_end names a program file that does not exist, and a new delay would have to be written
  // into it, so storing fails without an injected fault.
  given();
  type("<AltV>345<Enter>qy");
  EXPECT_THAT(run_to_end().reason, HasSubstr("Cannot store the screen saver delay"));
}

TEST_F(Program, AnotherMenuFileIsStartedInItsDirectoryOrNothingChanges) {
  scratch.write("OTHER/MORE.MEN", tools::compile("MORE.MEN", R"(
    bar main at 1 25
      item "More" quit)"));
  ContactMenus menus;
  runtime::MenuSystem& system = menus.system;
  ASSERT_TRUE(load_contact_menu(menus));
  open_menu_chain(system, 2);
  go_to_last_item(system);
  // Puts the directory into the current item's note, where the start looks for it, and returns the
  // directory and item that are current afterwards. As system refers into menus, a successful
  // start shows the new menu's item.
  const auto start = [&](const char* directory, const char* file) {
    system.current_item->first_note = directory;
    start_menu_system(menus, file);
    return *runtime::current_directory_of_drive() + ' ' + system.current_item->text;
  };
  const std::string before = "C:\\ " + system.current_item->text;

  type("x");
  EXPECT_EQ(start("MISSING", "MORE.MEN"), before);
  EXPECT_EQ(start("OTHER", "MISSING.MEN"), before);
  EXPECT_EQ(start("OTHER", "MORE.MEN"), "C:\\OTHER More");
  // Only the third start went through, so the two that failed must not have left a caller behind.
  EXPECT_EQ(menus.callers.size(), 1);
}

}  // namespace
}  // namespace test
