/*
 * Takes a new user's path through three programs in a terminal: telvinor creates the data set,
 * xfero imports a CSV file into it, and kvfix then processes it. Only after that is the data set
 * checked for faults and the import looked up in telvinor. Each step works on the files the last
 * one left in the same scratch home, so their order matters.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/data_set_checker.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

TEST(NewUser, ImportsASpreadsheetAndFindsItsContacts) {
  Scratch scratch;
  const std::filesystem::path& home = scratch.home();
  const Launch telvinor{.command = {TELVINOR_BIN "/telvinor", home}};
  // XFERO keeps its colours beside itself, so it runs from a copy.
  scratch.deliver({"starter", "xfero", "XFERO.DMU", "KVERROR.FIL"});
  // The first row tests doubled quotes, a comma inside quotes and a date without separators:
  // 12241970 must later show as 12/24/1970.
  scratch.write("my people.csv",
                "\"The \"\"Boss\"\"\",12241970,Oslo,\"Smith, Jones & Co\",Ann Smith\r\n"
                ",,,Acme,Bob Lee\r\n");

  ASSERT_EQ(run_in_terminal(telvinor, {{"Company", "q<Enter>"}}), 0);
  const Dialogue importing{
      {"VQ1.DAT", "i<F10><Enter><End>mypeople.csv<F10>"},
      {"ADDRESS1",
       "<F5><Down*3><Enter><Down><Enter><Down><Enter><Down><Enter><PgDn><Down*4><Enter><F10>"},
      {"foreign date format", "<Enter>"},
      {"Run the File Fix Module", " <Esc><AltX><Enter>"},
  };
  ASSERT_EQ(run_in_terminal({.command = {home / "xfero", home / "VQ"}}, importing), 0);
  const Launch kvfix{.command = {TELVINOR_BIN "/kvfix", home}};
  ASSERT_EQ(run_in_terminal(kvfix, {{"VQ7.DAT", "<F10>"}, {"Process Completed", " "}}), 0);
  EXPECT_THAT(data_set_faults(home), testing::IsEmpty());

  Tmux terminal(telvinor);
  ASSERT_TRUE(terminal.wait_for("Acme"));
  // The file has "Ann Smith", but the list is expected to show "Smith, Ann", so searching for
  // "smi" finds her.
  terminal.type("f<Down><Enter>smi<Enter>");
  ASSERT_TRUE(terminal.wait_for("Smith, Ann"));
  // A list that has just opened drops keys. Once it scrolls sideways, it is listening.
  ASSERT_TRUE(terminal.wait_until([&](const Screenshot& list) {
    terminal.type("<Right>");
    return !list.contains("Smith, Ann");
  }));
  terminal.type("<Enter>");
  for (const char* text : {"The \"Boss\"", "Smith, Jones & Co", "12/24/1970", "Oslo"}) {
    EXPECT_TRUE(terminal.wait_for(text));
  }
}

}  // namespace
}  // namespace test
