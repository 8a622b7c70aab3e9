#include "runtime/system/paths.h"

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/paths.h"
#include "runtime/system/files.h"
#include "runtime/system/own_program.h"
#include "tests/support/scratch.h"

namespace {

using namespace runtime;

/// The current directory is C:\APP, and that of drive A is A:\DISK.
struct Paths : testing::Test {
  Paths() {
    for (const char* file : {"app/data/x.dat", "app/read.me", "lib/read.me", "lib/only.here",
                             "floppy/disk/one", "floppy/top/two"}) {
      scratch.write(file, "\3abc\2d");
    }
    platform::mount_drive('A', (scratch.home() / "floppy").string());
    EXPECT_TRUE(change_directory_full(R"(a:\disk\)"));
    EXPECT_TRUE(change_directory_full(R"(C:\APP)"));
  }

  test::Scratch scratch;
};

TEST_F(Paths, AreCompletedAndNormalised) {
  const struct {
    const char *path, *complete, *normal;
  } cases[] = {
      {"", R"(C:\APP\)", R"(C:\APP)"},
      {"data", R"(C:\APP\data)", R"(C:\APP\DATA)"},
      {R"(\x\)", R"(C:\x\)", R"(C:\X\)"},
      {"A:top", R"(A:\DISK\top)", R"(A:\DISK\TOP)"},
      {R"(C:\A\B\..\C\.\\D)", R"(C:\A\B\..\C\.\\D)", R"(C:\A\C\D)"},
      {R"(B\C\...\.local)", R"(C:\APP\B\C\...\.local)", R"(C:\APP\.LOCAL)"},
      {R"(..\..\..)", R"(C:\APP\..\..\..)", R"(C:\)"},
  };
  for (const auto& [path, complete, normal] : cases) {
    EXPECT_EQ(complete_path(path), complete);
    EXPECT_EQ(normalize_path(path), normal);
  }
  EXPECT_EQ(complete_directory_path("A:"), R"(A:\DISK)");
  EXPECT_EQ(complete_directory_path("A:TOP"), R"(A:\TOP)");
  EXPECT_EQ(complete_directory_path("A:NEW"), R"(A:\DISK\NEW)");
}

TEST_F(Paths, OnlyWhatExistsIsQualified) {
  EXPECT_EQ(qualify_path("data"), R"(C:\APP\DATA\)");
  EXPECT_EQ(qualify_path(R"(..\lib\read.me)"), R"(C:\LIB\READ.ME)");
  EXPECT_EQ(qualify_path((scratch.home() / "lib").string()), R"(C:\LIB\)");
  EXPECT_EQ(qualify_path("A:"), R"(A:\DISK\)");
  EXPECT_EQ(qualify_path(R"(A:\)"), R"(A:\)");
  for (const char* missing : {"", "nothing", R"(read.me\)", "Q:"}) {
    EXPECT_EQ(qualify_path(missing), "") << missing;
  }
  EXPECT_EQ(directory_of("read.me"), "");
}

TEST_F(Paths, NamesThatDifferOnlyInCaseStayApart) {
  scratch.write("app/Data/y.dat", "");
  EXPECT_TRUE(file_exists(directory_of("Data") + "Y.DAT"));
}

TEST_F(Paths, AFailedChangeLeavesDriveAndDirectory) {
  EXPECT_FALSE(change_directory_full(R"(A:\NOWHERE)"));
  EXPECT_FALSE(change_directory_full("Q:"));
  EXPECT_FALSE(drive_is_valid('Q'));
  EXPECT_EQ(current_directory_of_drive(), R"(C:\APP)");
  EXPECT_EQ(current_directory_of_drive(1), R"(A:\DISK)");
  EXPECT_EQ(current_directory_of_drive(2), std::nullopt);
}

TEST_F(Paths, AFileIsLookedForHereAndThenAlongTheList) {
  EXPECT_EQ(find_file("READ.ME", R"(C:\LIB)"), R"(C:\APP\READ.ME)");
  EXPECT_EQ(find_file("ONLY.HERE", R"(;Q:\;\NOWHERE;C:\LIB\)"), R"(C:\LIB\ONLY.HERE)");
  EXPECT_EQ(find_file(R"(DATA\ONLY.HERE)", R"(C:\LIB)"), "");
  EXPECT_EQ(find_file("DATA", ""), "");
}

TEST_F(Paths, TheProgramsDirectoryIsSearchedBehindAnyPath) {
  std::string path = "/usr/bin";
  while (path.size() < 1000) path += ":/usr/bin";
  scratch.set_variable("PATH", path);
  platform::set_command_line({scratch.home() / "lib" / "program.exe"});
  EXPECT_TRUE(search_path().starts_with(';'));
  EXPECT_EQ(find_file("ONLY.HERE", search_path()), R"(C:\LIB\ONLY.HERE)");
}

TEST_F(Paths, AreSplit) {
  EXPECT_EQ(split_path(R"(C:\A.B\NAME.EXT)"), (PathParts{R"(C:\A.B\)", "NAME", ".EXT"}));
  EXPECT_EQ(split_path(R"(A.B\NAME)"), (PathParts{R"(A.B\)", "NAME", ""}));
  EXPECT_EQ(split_path("A:.."), (PathParts{"A:", "..", ""}));
}

TEST_F(Paths, NamesAreCheckedByTheRulesOfDos) {
  for (const char* path : {R"(C:\ABCD EFGH\X\)", "no.backslash.at.all"}) {
    EXPECT_TRUE(is_valid_directory_path(path)) << path;
  }
  for (const char* path : {"", R"(C:\A.B\C)", R"(C:\A\NINECHARS)"}) {
    EXPECT_FALSE(is_valid_directory_path(path)) << path;
  }
  EXPECT_TRUE(is_valid_file_name("A-1.*"));
  EXPECT_FALSE(is_valid_file_name("A B.TXT"));
  EXPECT_FALSE(is_valid_file_name("A[1].TXT"));
}

TEST_F(Paths, ATreeIsMadeWithItsMissingParents) {
  EXPECT_TRUE(make_directory_tree(R"(data\ne w\deep\ )"));
  EXPECT_TRUE(scratch.exists("app/data/NEW/DEEP"));
  EXPECT_TRUE(directory_exists(R"(DATA\NEW\DEEP\)"));
  EXPECT_EQ(make_directory_tree("data").code, platform::DosError::AccessDenied);
  EXPECT_FALSE(make_directory_tree(R"(read.me\below)"));
}

TEST_F(Paths, ASearchFindsDirectoriesOnlyWhenAsked) {
  const auto names = [](Find what) {
    std::string found;
    FileSearch search;
    for (bool more = find_first("*.*", search, what); more; more = find_next(search)) {
      found += search.entry.name + ' ';
    }
    return found;
  };
  EXPECT_EQ(names(Find::Files), "READ.ME ");
  EXPECT_EQ(names(Find::FilesAndDirectories), ".. DATA READ.ME ");
}

TEST_F(Paths, FilesAreToldFromDirectoriesAndReadOnlyFiles) {
  EXPECT_TRUE(file_exists(" read .me"));
  EXPECT_FALSE(file_exists("  "));
  EXPECT_FALSE(directory_exists("read.me"));
  EXPECT_TRUE(file_writable("read.me"));
  std::filesystem::permissions(scratch.home() / "app/read.me", std::filesystem::perms::owner_read);
  EXPECT_FALSE(file_writable("read.me"));
}

TEST_F(Paths, ACountedTextThatIsCutShortIsNotRead) {
  auto file = platform::File::open("read.me", platform::Access::Read);
  EXPECT_EQ(read_counted_text(*file), "abc");
  EXPECT_FALSE(at_end_of_stream(*file));
  EXPECT_EQ(read_counted_text(*file), std::nullopt);
  EXPECT_TRUE(at_end_of_stream(*file));
}

}  // namespace
