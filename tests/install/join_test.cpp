#include "install/join.h"

#include "install/split_control.h"
#include "platform/directory.h"
#include "tests/install/installer_test.h"
#include "tests/support/file_faults.h"

namespace install {
namespace {

const std::string kHeader = "Quendal Software SHARDKIT Utility V1.00\r\n";
const std::string kTimes = "510678364\r\n0\r\n";
constexpr platform::DateTime kTime{1995, 3, 16, 10, 42, 56};
const std::string kControl = kHeader + "BIG.EXE\r\n" + kTimes + "BIG.1\r\nBIG.2\r\n";

TEST(SplitControl, GivesItsNamesAndTime) {
  const auto control =
      parse_split_control(kHeader + "LONGNAME.EXE-cut\n-2145320960\n 7\nA.1\n\nA.2\x1A\nA.3");
  ASSERT_TRUE(control);
  EXPECT_EQ(control->joined_name, "LONGNAME.EXE");
  EXPECT_EQ(control->modified, (platform::DateTime{2044, 1, 1}));
  EXPECT_THAT(control->pieces, testing::ElementsAre("A.1", "A.2"));
}

TEST(SplitControl, IsRefusedWhenMalformedOrWhenANameLeadsElsewhere) {
  for (const std::string& text : {
           std::string(),
           std::string(kControl).replace(38, 1, "1"),
           kHeader + "BIG.EXE\r\n" + kTimes + "\r\n",
           kHeader + "BIG.EXE\r\n12x\r\n0\r\nA.1\r\n",
           kHeader + "BIG.EXE\r\n4294967296\r\n0\r\nA.1\r\n",
           kHeader + "..\\BIG.EXE\r\n" + kTimes + "A.1\r\n",
           kHeader + "\r\n" + kTimes + "A.1\r\n",
           kControl + "../SECRET\r\n",
           kControl + "C:SECRET\r\n",
           kControl + ". .\r\n",
           kControl + "*.*\r\n",
       }) {
    EXPECT_FALSE(parse_split_control(text)) << text;
  }
}

class Join : public InstallerTest {
 protected:
  Join() { scratch.write("disk/BIG.SI", kControl); }

  /// Joins what is in C:\TN, with nowhere to fetch from.
  JoinResult join_in_place() {
    std::string name = "BIG.SI";
    int disk = 1;
    return join_split_file({.directory = "C:\\TN\\"}, name, disk, record.colours);
  }
};

TEST_F(Join, PiecesFromTwoDiskettesBecomeOneFileWithItsDate) {
  const std::string first(4096, 'a');
  const std::string second(4097, 'b');
  scratch.write("disk/BIG.1", first);
  type("<Enter>").idle(4).expect_text("│ Insert disk containing A:\\BIG.2  (Disk:2)");
  expect_text(" Copying \"Concat\" Files BIG.SI");
  then([&] { scratch.write("disk/BIG.2", second); }).idle(3);
  finish();
  EXPECT_EQ(run({{"BIG.SI"}}).status, 0);
  EXPECT_EQ(scratch.names("TN"), Names{"BIG.EXE"});
  EXPECT_EQ(scratch.read("TN/BIG.EXE"), first + second);
  EXPECT_EQ(platform::directory_entry("C:\\TN\\BIG.EXE")->modified, kTime);
}

TEST_F(Join, EscKeepsThePiecesAndASecondRunUnpacksTheJoinedArchive) {
  const std::vector<FileEntry> entries{{"BIG.SI", "", "", EntryType::Archive}};
  scratch.write("disk/BIG.1", "#!/bin/sh\necho ");
  type("<Enter>").expect_text("BIG.2").type("<Esc>");
  expect_text("Installation Stopped - Press any key").type("x");
  expect_failure(run(entries), "1003");
  EXPECT_EQ(scratch.names("TN"), (Names{"BIG.1", "BIG.SI"}));

  take_off_disk("BIG.1");
  scratch.write("disk/BIG.2", ">unpacked\n");
  type("<Enter>Y");
  finish();
  EXPECT_EQ(run(entries).status, 0);
  EXPECT_EQ(scratch.names("TN"), Names{"unpacked"});
}

TEST_F(Join, ABadOrMissingControlFileFailsTheInstallation) {
  test::Screenshot after;
  type("<Enter>").expect_text("│File not found : BIG.SI│").type("x").capture(after).type("x");
  expect_failure(run({{"BIG.SI", "", "", EntryType::Program}}), "1001");
  EXPECT_EQ(after.attribute(40, 20), 0x17);
  EXPECT_TRUE(after.contains("Installation Stopped - Press any key"));

  scratch.write("disk/BIG.SI", "q" + kControl.substr(1));
  type("<Enter>Y").expect_text("│Invalid file format for \"split\" file│").type("xx");
  expect_failure(run({{"BIG.SI"}}), "1002");
  EXPECT_EQ(scratch.names("TN"), Names{"BIG.SI"});
}

TEST_F(Join, NothingIsErasedUntilTheJoinedFileIsComplete) {
  scratch.write("TN/BIG.SI", kControl);
  scratch.write("TN/BIG.1", "one");
  expect_text("File not found : BIG.2").type("x");
  EXPECT_EQ(join_in_place(), JoinResult::MissingPiece);

  scratch.write("TN/BIG.2", "two");
  const test::FileFaults faults(test::Fault::DiskFull, 1);
  expect_text("Cannot write BIG.EXE").type("x");
  EXPECT_EQ(join_in_place(), JoinResult::NotWritten);
  EXPECT_EQ(scratch.names("TN"), (Names{"BIG.1", "BIG.2", "BIG.SI"}));
}

TEST_F(Join, TheJoinedFileMayHaveTheNameOfAPiece) {
  scratch.write("TN/BIG.SI", kHeader + "big.1\r\n" + kTimes + "BIG.1\r\nBIG.2\r\n");
  scratch.write("TN/BIG.1", "one");
  scratch.write("TN/BIG.2", "two");
  EXPECT_EQ(join_in_place(), JoinResult::Joined);
  EXPECT_EQ(scratch.names("TN"), Names{"BIG.1"});
  EXPECT_EQ(scratch.read("TN/BIG.1"), "onetwo");
}

}  // namespace
}  // namespace install
