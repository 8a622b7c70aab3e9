/*
 * Checks how DOS paths find host files and how host paths turn into DOS ones. The tests write
 * files under a scratch home directory with host spellings, then reach them through DOS names,
 * drive letters, arguments and search lists. The home directory serves as drive C:. Several tests
 * change state of the whole process, such as its current directory, variables or handle limit, so
 * the order of their steps matters.
 */
#include "platform/paths.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/code_page.h"
#include "platform/directory.h"
#include "platform/environment.h"
#include "platform/file.h"
#include "platform/names.h"
#include "tests/support/scratch.h"

namespace {

using namespace platform;
using testing::ElementsAre;

class PathsTest : public testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each starts with a `Scratch` of its own.
  test::Scratch scratch;
};

TEST_F(PathsTest, NamesMatchWithoutCaseAndBlanks) {
  scratch.write("My Files/Café list.txt", "found");
  EXPECT_EQ(*read_file("C:\\MYFILES\\CAFÉLIST.TXT"_pc), "found");
  EXPECT_EQ(
      *read_file(name_in_capitals(scratch.home().string()) + "/MYFILES/CAFÉLIST.TXT"_pc.data()),
      "found");
  // The new file lands in the existing "My Files" instead of a second directory, and its own name
  // is stored in capitals.
  ASSERT_TRUE(File::create("myfiles/new.dat"));
  EXPECT_TRUE(scratch.exists("My Files/NEW.DAT"));

  // Both names fold to TWIN. An exact spelling chooses between them, and creating "TWIN", which is
  // neither, fails.
  scratch.write("twin", "small");
  scratch.write("Twin", "mixed");
  EXPECT_EQ(*read_file("Twin"), "mixed");
  EXPECT_FALSE(File::create("TWIN"));

  scratch.write("data/file", "small");
  scratch.write("DATA/file", "capital");
  // The current directory stays the host directory that was chosen, so "FILE" is then sought in
  // "data" and not in its twin "DATA".
  ASSERT_TRUE(change_directory("data"));
  EXPECT_EQ(*read_file("FILE"), "small");
}

TEST(FoldedNames, AHostNameFoldsAsItsCodePageTextDoes) {
  const std::vector<std::string> wanted{"CAF\x90LIST.TXT", "CAFE", "NAME", "NAME.", "A", ""};
  for (const std::string_view host : {"Café list.txt", "cafe", "câfe ", "name.", "name..",
                                      "Name. .", "a . ", " ", "", "cafe\xFF", "日本"}) {
    for (const std::string& folded : wanted) {
      const std::optional<std::string> text = from_utf8(host);
      // `folds_to` must agree with the longer way through the code page. Where `from_utf8` gives
      // no text, the right side is false for every wanted name, even the empty one.
      EXPECT_EQ(folds_to(host, folded), text && folded_name(*text) == folded)
          << host << ' ' << folded;
    }
  }
}

TEST_F(PathsTest, EachDriveHasItsOwnDirectoryAndNothingLiesAboveItsRoot) {
  scratch.write("disk/sub/file", "on A");
  scratch.set_variable("KVDRIVE_A", scratch.home() / "disk");
  // Moves only A:'s own directory; C: stays the current drive.
  ASSERT_TRUE(change_directory("a:sub"));
  EXPECT_EQ(current_drive(), 'C');
  EXPECT_EQ(*current_directory('A'), "A:\\SUB");
  EXPECT_EQ(*read_file("A:FILE"), "on A");
  // From A:\SUB the first ".." reaches the root, the second stays there and "." changes nothing,
  // which leaves A:\X.
  EXPECT_EQ(full_path("A:..\\..\\.\\X"), "A:\\X");
  EXPECT_FALSE(host_path("A:\\...\\DISK"));
  EXPECT_FALSE(change_directory("A:\\..."));
  EXPECT_FALSE(change_directory("A:FILE"));
  EXPECT_FALSE(select_drive('B'));
}

TEST_F(PathsTest, DirectoriesThatDosCannotSpellGetSpareLetters) {
  const std::string start = "Мои документы " + std::string(130, 'x');
  const std::string data(60, 'd');
  scratch.write(start + "/here", "start");
  scratch.write(data + "/here", "data");
  scratch.write("日本/program", "program");
  // Has to come before the command line is set, since "../" there is relative to this directory
  // and so leads to `data` beside it.
  std::filesystem::current_path(start);
  set_command_line({scratch.home() / "日本/program", "../" + data});

  EXPECT_EQ(full_path("HERE"), "D:\\HERE");
  // The directory of a file argument becomes the root of a spare drive and the file keeps its
  // name; a directory argument becomes the bare root.
  EXPECT_THAT(arguments(), ElementsAre("F:\\program", "E:\\"));
  EXPECT_EQ(*read_file("HERE") + *read_file("E:\\HERE") + *read_file("F:\\PROGRAM"),
            "startdataprogram");
}

TEST_F(PathsTest, ArgumentsAndListsTakeHostSpellings) {
  scratch.write(".data/My Book/VQ.DD1", "");
  const std::string book = scratch.home() / ".data/My Book";
  // "VQ" alone does not exist, only VQ.DD1, yet it is translated because its directory does.
  // "/LCD" starts like a host path but stays an option, and "-S/tmp/keys" stays whole.
  set_command_line({"./tool", book, book + "/VQ", "/LCD", "-S/tmp/keys", "C:\\X", "word"});
  EXPECT_THAT(arguments(), ElementsAre("C:\\tool", "C:\\.DATA\\MYBOOK", "C:\\.DATA\\MYBOOK\\VQ",
                                       "/LCD", "-S/tmp/keys", "C:\\X", "word"));
  // A host list separates with ":" and a DOS list with ";". The colon in "A:\DOS" belongs to the
  // drive, and /usr, outside the home directory, appears on Z:.
  scratch.set_variable("KVPATH", book + ":/usr;A:\\DOS");
  EXPECT_EQ(environment_directories("KVPATH"), "C:\\.DATA\\MYBOOK;Z:\\USR;A:\\DOS");
}

TEST_F(PathsTest, ListsByDosPatterns) {
  for (const char* name : {"d/vq1.dat", "d/VQ12.DAT", "d/notes", "d/.hidden", "d/sub/x"}) {
    scratch.write(name, "");
  }
  const auto names = [](std::string_view pattern) {
    const auto entries = list_directory(pattern);
    // Dereferenced without a check, so `names` is only for patterns whose directory exists.
    std::string all;
    for (const DirectoryEntry& entry : *entries) all += entry.name + ' ';
    return all;
  };
  // "*.*" also takes names without a dot but leaves out .hidden. The ".." entry is absent from the
  // root listing below.
  EXPECT_EQ(names("D\\*.*"), ".. NOTES SUB VQ1.DAT VQ12.DAT ");
  EXPECT_EQ(names("D\\VQ?.D*"), "VQ1.DAT ");
  EXPECT_EQ(names("D\\VQ??.DAT"), "VQ1.DAT VQ12.DAT ");
  EXPECT_EQ(names("D\\*S"), "NOTES ");
  EXPECT_EQ(names("*.*"), "D ");
  EXPECT_FALSE(list_directory("NONE\\*.*"));

  const DateTime time{1995, 7, 4, 13, 30, 2};
  ASSERT_TRUE(set_file_time("D\\NOTES", time));
  EXPECT_EQ(directory_entry("D\\NOTES")->modified, time);
}

TEST_F(PathsTest, ADirectoryIsListedAgainOnceItChanges) {
  scratch.write("Old Data/first", "1");
  // Sets the directory's time half a minute back, so that the next change surely gives it a
  // different one. Two changes close together could otherwise share one time stamp and look like
  // none.
  const auto settle = [&] {
    std::filesystem::last_write_time(
        scratch.home() / "Old Data",
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(30));
  };
  settle();
  EXPECT_EQ(*read_file("OLDDATA\\FIRST"), "1");
  // Made, renamed and removed by other programs, not through this process.
  scratch.write("Old Data/Second Name", "2");
  EXPECT_EQ(*read_file("OLDDATA\\SECONDNAME"), "2");
  settle();
  // Reads between the settling and the rename, so a listing kept from here would be out of date on
  // the next read.
  EXPECT_EQ(*read_file("OLDDATA\\SECONDNAME"), "2");
  std::filesystem::rename(scratch.home() / "Old Data/Second Name", scratch.home() / "Old Data/x y");
  EXPECT_EQ(*read_file("OLDDATA\\XY"), "2");
  EXPECT_FALSE(read_file("OLDDATA\\SECONDNAME"));
  settle();
  std::filesystem::remove(scratch.home() / "Old Data/x y");
  EXPECT_FALSE(read_file("OLDDATA\\XY"));
  // A host spelling too, which a kept listing answers until the directory changes.
  settle();
  EXPECT_FALSE(read_file((scratch.home() / "Old Data/late one").string()));
  scratch.write("Old Data/late one", "3");
  EXPECT_EQ(*read_file((scratch.home() / "Old Data/late one").string()), "3");
}

TEST_F(PathsTest, TellsWhetherTwoPathsLeadToOneFile) {
  scratch.write("data/one", "1");
  scratch.write("data/two", "2");
  std::filesystem::create_symlink(scratch.home() / "data/one", scratch.home() / "link");
  EXPECT_TRUE(same_file("DATA\\ONE", "LINK"));
  EXPECT_TRUE(same_file("DATA\\ONE", (scratch.home() / "data/one").string()));
  EXPECT_FALSE(same_file("DATA\\ONE", "DATA\\TWO"));
  // With no file to compare, the places where the two paths would lead decide.
  EXPECT_TRUE(same_file("DATA\\NEW", "data/./new"));  // not there yet
  EXPECT_FALSE(same_file("DATA\\NEW", "DATA\\ONE"));
}

TEST_F(PathsTest, RunningOutOfHandlesIsNotTakenForAMissingDirectory) {
  scratch.write("Data/vq7.dat", "7");
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  // Only the soft limit drops. With the hard limit unchanged, the old value can be restored
  // without privileges.
  const rlimit lowered{.rlim_cur = 64, .rlim_max = limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  std::vector<int> taken;
  for (int handle = ::dup(0); handle >= 0; handle = ::dup(0)) taken.push_back(handle);
  const Result<std::string> read = read_file("DATA\\VQ7.DAT");
  // Handles and limit are restored before the first assertion on the result: a failed `ASSERT`
  // returns at once and would leave later tests without handles.
  for (const int handle : taken) ::close(handle);
  ::setrlimit(RLIMIT_NOFILE, &limit);

  ASSERT_FALSE(read);
  EXPECT_EQ(read.status().code, DosError::TooManyOpenFiles);
  EXPECT_EQ(read.status().reason(), "Too many open files");
  // The failure must not be remembered as a missing directory.
  EXPECT_EQ(*read_file("DATA\\VQ7.DAT"), "7");
}

}  // namespace
