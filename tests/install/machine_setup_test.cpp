#include "tests/install/installer_test.h"
#include "tests/support/file_faults.h"

namespace install {
namespace {

class MachineSetup : public InstallerTest {
 protected:
  MachineSetup() {
    scratch.write("disk/A.TXT", "a");
    record.files_minimum = "   99";
    record.buffers_minimum = "    0";
    record.add_to_path = true;
    type("<Enter>");
  }

  platform::ProgramEnd run_one() { return run({{"A.TXT"}}); }
};

TEST_F(MachineSetup, EachFileIsExplainedAskedAboutAndSaved) {
  record.config_explanation = {"One", "Two"};
  scratch.write("config.sys", "FILES=20\r\n");
  scratch.write("CONFIG.OLD", "older");
  scratch.write("AUTOEXEC.BAT", "CLS");
  test::Screenshot config;
  test::Screenshot autoexec;
  capture(config).type("<Enter>").capture(autoexec).type("N");
  finish();
  EXPECT_EQ(run_one().status, 0);

  EXPECT_EQ(config.find("Two")->row, 9);
  EXPECT_EQ(config.find("Update your CONFIG.SYS?")->row, 14);
  EXPECT_EQ(autoexec.find("Update your AUTOEXEC.BAT?")->row, 7);
  EXPECT_FALSE(autoexec.contains("Two"));
  EXPECT_EQ(scratch.read("config.sys"), "FILES=99\r\n");
  EXPECT_EQ(scratch.read("CONFIG.OLD"), "FILES=20\r\n");
  EXPECT_EQ(scratch.read("AUTOEXEC.BAT"), "CLS");
  EXPECT_EQ(scratch.names(), (Names{"AUTOEXEC.BAT", "CONFIG.OLD", "TN", "config.sys", "disk"}));
}

TEST_F(MachineSetup, AFileThatCannotBeCreatedLeavesTheOtherStepsToRunButIsNoSuccess) {
  scratch.set_variable("COMSPEC", "Q:\\COMMAND.COM");
  type("Y").expect_text("│Error - Cannot create CONFIG.SYS│").type("xYY");
  expect_text("All files installed - CONFIG.SYS not updated - Press any key").type("x");
  platform::ProgramEnd end = run_one();
  EXPECT_NE(end.status, 0);
  EXPECT_THAT(end.reason, testing::StartsWith("Installed in C:\\TN, but CONFIG.SYS was not "
                                              "updated: Cannot create Q:\\CONFIG.SYS: "));
  EXPECT_EQ(scratch.read("AUTOEXEC.BAT"), "Path=C:\\TN\r\n");

  record.offers_reboot = true;
  std::filesystem::remove(scratch.home() / "AUTOEXEC.BAT");
  std::filesystem::create_directory(scratch.home() / "AUTOEXEC.BAT");
  type("<Enter>YYxY").expect_text("│Error - Cannot create AUTOEXEC.BAT│").type("x");
  type("Y").expect_text("Open the Diskette Door").type("x");
  end = run_one();
  EXPECT_NE(end.status, 0);
  EXPECT_THAT(end.reason, testing::StartsWith("Installed in C:\\TN, but CONFIG.SYS and "
                                              "AUTOEXEC.BAT were not updated: Cannot create"));
  EXPECT_THAT(end.reason, testing::HasSubstr(": Cannot create C:\\AUTOEXEC.BAT: "));
}

TEST_F(MachineSetup, AFailedRewriteLeavesTheOldFileWhole) {
  record.add_to_path = false;
  constexpr int kChanges = 4;  // a write and a rename each, for the backup and for the new file
  for (int change = 1; change <= kChanges; ++change) {
    scratch.write("CONFIG.SYS", "FILES=20\r\n");
    std::optional<test::FileFaults> faults;
    if (change > 1) type("<Enter>Y");
    then([&] { faults.emplace(test::Fault::CutShort, change); }).type("Y");
    expect_text("│Error - Cannot update CONFIG.SYS│").type("xY");
    expect_text("All files installed - CONFIG.SYS not updated - Press any key").type("x");
    EXPECT_THAT(run_one().reason, testing::HasSubstr("Cannot write C:\\CONFIG."));
    EXPECT_EQ(scratch.read("CONFIG.SYS"), "FILES=20\r\n");
  }
}

TEST_F(MachineSetup, TheRestartEndsTheProgramAtAKeyOrOnceTheDisketteIsOut) {
  record.offers_reboot = true;
  type("NN").expect_text("Reboot your Computer System ?").type("N");
  finish();
  EXPECT_EQ(run_one().status, 0);

  type("<Enter>YNNY").then([&] { take_off_disk("A.TXT"); }).idle(1);
  EXPECT_EQ(run_one().status, 0);

  scratch.write("disk/A.TXT", "a");
  type("<Enter>YNNY").idle(5).expect_text("│     Open the Diskette Door │").type("x");
  EXPECT_EQ(run_one().status, 0);
}

}  // namespace
}  // namespace install
