#include "platform/code_page.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "tests/install/installer_test.h"

namespace install {
namespace {

namespace fs = std::filesystem;
using test::Picture;
using test::Screenshot;

class Target : public InstallerTest {
 protected:
  Target() { scratch.write("disk/A.TXT", "a"); }

  test::ScriptedConsole& enter(const std::string& path) {
    return type("<Home><Del*40>" + path + "<Enter>");
  }
  platform::ProgramEnd run_one() { return run({{"A.TXT"}}); }
};

TEST_F(Target, EscOnTheFirstScreenAborts) {
  record.introduction = {"", std::string("From ¿S: to ¿P00"_pc)};
  Screenshot first;
  Screenshot aborted;
  capture(first).type("<Esc>").capture(aborted).type("x");
  expect_failure(run_one(), "Aborted");

  EXPECT_EQ(first.text(33, 1, 12), "── Demo 2 ──");
  EXPECT_EQ(first.line(3), " Installing Demo 2 from A: to  C:\\TN");
  EXPECT_EQ(first.picture({9, 7, 20, 4}),
            Picture({"┌───────────────────", "│", "│ From A: to C:\\TN", "└───────────────────"}));
  EXPECT_EQ(first.attribute(73, 8), 0x08);
  EXPECT_EQ(first.attribute(73, 11), 0x01);
  EXPECT_EQ(first.find("The footer")->column, 36);
  EXPECT_EQ(aborted.attribute_of("Installation Aborted by Operator - Press any Key"), 0x4F);
  EXPECT_FALSE(aborted.contains("From A:"));
  EXPECT_EQ(scratch.names(), Names{"disk"});
}

TEST_F(Target, ABadPathIsRefusedAndEditedAgain) {
  scratch.write("FILE", "");
  scratch.write("LOCKED/OLD", "");
  fs::permissions(scratch.home() / "LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
  fs::create_directory_symlink(scratch.home() / "GONE", scratch.home() / "DANGLE");
  fs::create_directory_symlink(scratch.home() / "LOOP", scratch.home() / "LOOP");
  std::vector<std::pair<std::string, std::string>> cases{
      {"C:", "│Invalid Path│"},
      {"Q:\\", "│Invalid Drive│"},
      {"Q:\\TN", "│Invalid path│"},
      {"C:\\A+B", "│Invalid path│"},
      {"C:\\NEW\\TWELVELETTER", "│Invalid path│"},
      {"C:\\FILE", "│A File of this name exists!│"},
      {"C:\\FILE\\SUB\\TN", "│C:\\FILE is a file, not a directory│"},
      {"C:\\DANGLE\\TN", "│Invalid path│"},
      {"C:\\DANGLE", "│Invalid path│"},
      {"C:\\LOOP", "│Invalid path│"},
  };
  if (!platform::may_change("C:\\LOCKED")) {  // permissions do not bind root
    cases.insert(cases.end(), {{"C:\\LOCKED\\NEW\\TN", "│Cannot write in C:\\LOCKED│"},
                               {"C:\\LOCKED<Enter>", "│Cannot write in C:\\LOCKED│"}});
  }
  for (const auto& [path, error] : cases) {
    enter(path).expect_text(error).type("x").expect_no_text(error);
  }
  enter("c:\\new\\eleven.chr\\");
  finish();
  EXPECT_EQ(run_one().status, 0);
  EXPECT_EQ(scratch.names(), (Names{"DANGLE", "FILE", "LOCKED", "LOOP", "NEW", "disk"}));
  EXPECT_EQ(scratch.read("NEW/ELEVEN.CHR/A.TXT"), "a");
  EXPECT_EQ(platform::full_path("."), "C:\\NEW\\ELEVEN.CHR");
  EXPECT_EQ(fs::status(scratch.home() / "NEW/ELEVEN.CHR").permissions(), fs::perms::owner_all);
  fs::permissions(scratch.home() / "LOCKED", fs::perms::owner_all);
}

TEST_F(Target, TheRootAndAnExistingDirectoryAreAskedAbout) {
  scratch.write("TN/OLD", "");
  Screenshot root;
  enter("C:\\").capture(root).type("q").expect_text("root directory?").type("<Enter>");
  enter("C:\\TN").expect_text("Directory of this name already exists. Continue?").type("<Esc>");
  enter("C:\\").type("<Down><Down><Enter>");
  finish();
  EXPECT_EQ(run_one().status, 0);
  EXPECT_EQ(
      root.picture({22, 16, 37, 4}),
      Picture({"┌────────────────────────────┐  ┌───┐", "│ Install in root directory? │  │No │",
               "└────────────────────────────┘  │Yes│", "                                └───┘"}));
  EXPECT_EQ(root.attribute_of("No "), 0x0F);
  EXPECT_TRUE(scratch.exists("A.TXT"));
  EXPECT_EQ(scratch.names("TN"), Names{"OLD"});

  record.target = "C:\\";
  type("<Enter>");
  finish();
  EXPECT_EQ(run_one().status, 0);
}

TEST_F(Target, ARelativePathCountsFromTheStartDirectory) {
  scratch.write("disk/B.TXT", "b");
  enter("APP").expect_text("Change To Application Directory?").type("N<Space>");
  EXPECT_EQ(run({{"A.TXT", "SUB"}, {"B.TXT"}}).status, 0);
  EXPECT_EQ(scratch.names("APP"), (Names{"B.TXT", "SUB"}));
  EXPECT_EQ(fs::status(scratch.home() / "APP").permissions(), fs::perms::owner_all);
  EXPECT_EQ(platform::full_path("."), "C:\\");
}

TEST_F(Target, NoEntryLeadsOutOfIt) {
  for (const FileEntry& entry : std::vector<FileEntry>{{"A.TXT", "..\\OUT"},
                                                       {"A.TXT", "IN\\. .\\.."},
                                                       {"A.TXT", "../OUT"},
                                                       {"A.TXT", "Z:\\TMP"},
                                                       {"A.TXT", "TWELVELETTER"},
                                                       {"..\\A.TXT"}}) {
    type("<Enter>");
    expect_failure(run({{"A.TXT", "FINE"}, entry}), "Invalid");
    EXPECT_TRUE(std::filesystem::remove(scratch.home() / "TN")) << "it is still empty";
    EXPECT_EQ(scratch.names(), Names{"disk"});
  }
}

TEST_F(Target, TooLittleSpaceEndsTheInstallation) {
  record.bytes_needed = "    9E18";
  type("<Enter>").expect_text("Needs     9E18 bytes - only ").type("x");
  expect_failure(run_one(), "available");
  EXPECT_EQ(scratch.names("TN"), Names{});
}

TEST_F(Target, TheDistributionItselfIsNeverErased) {
  put_script("A.EXE", "true");
  enter("A:\\").type("Y").expect_text("Cannot copy A.EXE onto itself").type("x");
  expect_failure(run({{"A.EXE", "", "", EntryType::Archive}}), "onto itself");
  EXPECT_TRUE(scratch.exists("disk/A.EXE"));
}

}  // namespace
}  // namespace install
