/*
 * Checks how the program finds its data directory, from the first argument or by asking, and how
 * it finds files by it. Paths come back in DOS form under C:, whatever spelling went in, and a
 * refused path leaves the earlier one in place.
 */
#include "runtime/dialogs/data_path.h"

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/program.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;

class DataPath : public test::DialogTest {
 protected:
  DataPath() { scratch.write("address books/work/NOTES.TXT", ""); }

  // The host name has a blank, which the DOS name lacks: "address books" is seen as ADDRESSBOOKS.
  const std::string host_spelling = scratch.home() / "address books/work";
};

TEST(DataPathNames, EndBeforeTheLastDot) {
  // The index counts from 0 and is that of the character before the dot: the dot is at 12, so the
  // result is 11.
  const std::pair<std::string_view, int> cases[] = {{"C:\\A.B\\NOTES.TXT", 11}, {"NOTES", -1}};
  for (const auto& [name, index] : cases) EXPECT_EQ(last_dot_index(name), index) << name;
}

TEST_F(DataPath, ComesFromTheFirstArgument) {
  // Switches count as valid and leave the path alone. A file is refused even if it exists, since a
  // directory is wanted. The host path must be accepted although on a POSIX host it begins with
  // "/", as a switch does.
  const struct {
    std::string argument;
    bool valid;
    std::string path;
  } cases[] = {
      {"/LCD", true, "C:\\"},
      {"-k", true, "C:\\"},
      {"nowhere", false, "C:\\"},
      {"addressbooks\\work\\notes.txt", false, "C:\\"},
      {"addressbooks\\work\\..\\", true, "C:\\ADDRESSBOOKS"},
      {host_spelling, true, "C:\\ADDRESSBOOKS\\WORK"},
  };
  for (const auto& each : cases) {
    // The path is reset for each case, or a directory accepted earlier would hide a wrong result.
    set_data_path("C:\\");
    platform::set_command_line({"program", each.argument});
    EXPECT_EQ(data_path_from_args(), each.valid) << each.argument;
    EXPECT_EQ(data_path(), each.path) << each.argument;
  }
}

TEST_F(DataPath, IsAskedForUntilItExists) {
  type("<F5>nowhere<Enter><F5>" + host_spelling + "<Enter>");
  ask_data_path();
  EXPECT_EQ(data_path(), "C:\\ADDRESSBOOKS\\WORK");

  type("<F5>\\<Esc>");
  ask_data_path();
  EXPECT_EQ(data_path(), "C:\\ADDRESSBOOKS\\WORK");
}

TEST_F(DataPath, AFileIsLookedForWhereTheArgumentPoints) {
  // The first argument is the directory itself. The other two do not exist, but without ".dat" or
  // the last part they lead to it.
  for (const char* argument :
       {"addressbooks/work", "addressbooks/work.dat", "addressbooks/work/x"}) {
    platform::set_command_line({"program", argument});
    EXPECT_EQ(split_argument_path("NOTES.TXT"), "C:\\ADDRESSBOOKS\\WORK\\NOTES.TXT") << argument;
  }
  // This file is not in that directory, so the name falls back to C:\.
  EXPECT_EQ(split_argument_path("OTHER.TXT"), "C:\\OTHER.TXT");
}

TEST_F(DataPath, AMissingScreenFileFailsTheProgram) {
  const platform::ProgramEnd end =
      platform::run_to_end([] { load_window_set_on_path("NONE.KVW", 1, 1); });
  EXPECT_NE(end.status, 0);
  EXPECT_EQ(end.reason, "\"NONE.KVW\" FILE NOT FOUND");
}

}  // namespace
