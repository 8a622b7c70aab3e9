#include <cstdlib>

#include "platform/code_page.h"
#include "tests/install/installer_test.h"
#include "tests/support/file_faults.h"

namespace install {
namespace {

namespace fs = std::filesystem;
using enum EntryType;
using test::Screenshot;

constexpr std::string_view kFatalLine =
    "Fatal Error During Decompression. CONSULT YOUR SUPPLIER !!.";

class Entries : public InstallerTest {
 protected:
  Entries() { type("<Enter>"); }

  void accept_target_again() { type("<Enter>Y"); }
};

TEST_F(Entries, AreCopiedIntoTheirDirectoriesUnlessDeclined) {
  for (const std::string name : {"a.txt", "B.TXT", "$(X).TXT"}) scratch.write("disk/" + name, name);
  fs::permissions(scratch.home() / "disk/a.txt", fs::perms::owner_read);
  put_script("TOOL", "true");
  put_script("NO.EXE", "echo >ran");

  expect_text("Copy B.TXT to DOC\\MORE?").type("<Enter>");
  expect_text("Unpack?").type("N");
  finish();
  EXPECT_EQ(run({{"A.TXT"},
                 {"B.TXT", "DOC\\MORE", std::string("Copy ¿N02 to ¿P02?"_pc)},
                 {},
                 {"NO.EXE", "", "Unpack?", Archive},
                 {"$(X).TXT"},
                 {"TOOL"}})
                .status,
            0);
  EXPECT_EQ(scratch.names("TN"), (Names{"$(X).TXT", "A.TXT", "DOC", "TOOL"}));
  EXPECT_EQ(scratch.read("TN/DOC/MORE/B.TXT"), "B.TXT");
  const auto may = [&](const char* name, fs::perms right) {
    return (fs::status(scratch.home() / name).permissions() & right) == right;
  };
  EXPECT_TRUE(may("TN/A.TXT", fs::perms::owner_write));
  EXPECT_FALSE(may("TN/A.TXT", fs::perms::owner_exec));
  EXPECT_TRUE(may("TN/TOOL", fs::perms::owner_exec));
  EXPECT_TRUE(was_shown(" Loading A.TXT from drive A   ..."));
  EXPECT_TRUE(was_shown("All Files Successfully Installed"));
}

TEST_F(Entries, AFailedCopyFailsTheInstallationAndKeepsTheOldFile) {
  scratch.write("disk/A.TXT", "new text");
  scratch.write("disk/B.TXT", "b");
  scratch.write("TN/A.TXT", "old text");
  const test::FileFaults faults(test::Fault::DiskFull, 1);
  type("Y").expect_text("Cannot copy A.TXT: No space left").type("x");
  expect_failure(run({{"A.TXT"}, {"B.TXT"}}), "Cannot copy A.TXT");
  EXPECT_EQ(scratch.names("TN"), Names{"A.TXT"});
  EXPECT_EQ(scratch.read("TN/A.TXT"), "old text");
}

/// An archive of the delivered kind, its script followed by a compressed tar file, of `files`.
std::string archive_of(const test::Scratch& scratch, const test::Files& files) {
  const std::string delivered = scratch.read(TELVINOR_DIST "/TELVINOR.EXE");
  constexpr std::string_view kEnd = "\nexit 0\n";
  const std::string script = delivered.substr(0, delivered.find(kEnd) + kEnd.size());
  for (const auto& [name, text] : files) scratch.write("payload/" + name, text);
  EXPECT_EQ(std::system("tar czf payload.tgz -C payload ."), 0);
  return script + scratch.read("payload.tgz");
}

TEST_F(InstallerTest, APowerCutAtAnyPointLeavesEachInstalledFileOldOrNew) {
  const test::Files old_files{
      {"A.TXT", "old a"}, {"B.TXT", "old b"}, {"PROG", "old program"}, {"PROG.DAT", "old data"}};
  const test::Files new_files{{"A.TXT", std::string(3000, 'a')},
                              {"B.TXT", "new b"},
                              {"PROG", "new program"},
                              {"PROG.DAT", std::string(5000, 'd')}};
  for (const char* name : {"A.TXT", "B.TXT"})
    scratch.write(std::string("disk/") + name, new_files.at(name));
  const std::string archive =
      archive_of(scratch, {{"PROG", new_files.at("PROG")}, {"PROG.DAT", new_files.at("PROG.DAT")}});
  scratch.write("disk/PACK.EXE", archive);
  // The archive's own syncs are noted, so that the cut can undo what it did not sync.
  const fs::path synced = scratch.home() / "synced";
  test::write_sync_logger(scratch.home() / "commands", synced);
  scratch.set_variable("PATH", (scratch.home() / "commands").string() + ':' + std::getenv("PATH"));

  int cuts = 0;
  for (int nth = 1; !HasFailure(); ++nth) {
    SCOPED_TRACE("power cut at " + std::to_string(nth));
    fs::remove_all(scratch.home() / "TN");
    fs::remove(synced);
    for (const auto& [name, text] : old_files) scratch.write("TN/" + name, text);
    const int outcome = test::run_in_child([&] {
      test::PowerCut disk(nth);
      disk.watch_children(scratch.home() / "TN", synced);
      bool done = false;
      disk.last_words = [&](const test::PowerCut&) { return done ? 0 : 1; };
      set_key_source([] { return std::nullopt; });
      type("<Enter>Y").expect_text("Change To Application Directory?").type("Y");
      expect_text("Installation Complete - Press any key to continue").then([&] {
        done = true;
        disk.cut_now();
      });
      run({{"A.TXT"}, {"PACK.EXE", "", "", EntryType::Archive}, {"B.TXT"}});
      return 2;
    });
    ASSERT_NE(outcome, 2);
    test::Files installed = scratch.files("TN");
    installed.erase("INSTALL+.TMP");
    if (outcome == 0) {
      for (const auto& [name, text] : new_files) {
        EXPECT_TRUE(installed[name] == text) << name << " once the installer says that it is done";
      }
      EXPECT_EQ(installed.size(), new_files.size());
      break;
    }
    ++cuts;
    if (installed.contains("PACK.EXE")) {
      EXPECT_EQ(installed.extract("PACK.EXE").mapped(), archive);
    }
    for (const auto& [name, text] : installed) {
      EXPECT_TRUE(old_files.contains(name) &&
                  (text == old_files.at(name) || text == new_files.at(name)))
          << name << ": " << text.substr(0, 20) << ", " << text.size() << " bytes";
    }
    EXPECT_EQ(installed.size(), old_files.size());
  }
  EXPECT_GT(cuts, 8);
}

TEST_F(InstallerTest, AFailedDirectorySyncIsAFailedInstallation) {
  scratch.write("disk/A.TXT", "new a");
  scratch.write("disk/B.TXT", "new b");
  int failed = 0;
  for (int nth = 1; !HasFailure(); ++nth) {
    SCOPED_TRACE("failed directory sync " + std::to_string(nth));
    fs::remove_all(scratch.home() / "TN");
    scratch.write("TN/A.TXT", "old a");
    const int outcome = test::run_in_child([&] {
      const test::FileFaults faults(test::Fault::DirectorySync, nth);
      // Keys enough for either end: a failure's message takes one.
      type("<Enter>YY ");
      const platform::ProgramEnd end = run({{"A.TXT"}, {"B.TXT"}});
      if (!faults.struck()) {
        EXPECT_EQ(end.status, 0);
        EXPECT_TRUE(was_shown("Installation Complete"));
        return 2;
      }
      expect_failure(end, "Input/output error");
      EXPECT_FALSE(was_shown("Installation Complete"));
      return 0;
    });
    if (outcome == 2) break;
    EXPECT_EQ(outcome, 0);
    ++failed;
  }
  EXPECT_EQ(failed, 4) << "each copy syncs its draft's name, then its own";
}

TEST_F(Entries, AnArchiveIsRunWithYesForAnAnswerAndErased) {
  scratch.write("disk/A.EXE", "#!/bin/sh\necho Overwrite?; read answer; echo $answer >said\n");
  expect_no_text("Overwrite?");
  finish();
  EXPECT_EQ(run({{"A.EXE", "SUB", "", Archive}}).status, 0);
  EXPECT_EQ(scratch.names("TN/SUB"), Names{"said"});
  EXPECT_EQ(scratch.read("TN/SUB/said"), "Y\n");
  EXPECT_TRUE(was_shown(" Decompressing File A.EXE"));
}

TEST_F(Entries, AFailingArchiveLeavesItsLastLineAndStopsTheRest) {
  scratch.write("disk/B.TXT", "b");
  const std::vector<FileEntry> entries{{"A.EXE", "", "", Archive}, {"B.TXT"}};
  Screenshot failed;

  put_script("A.EXE", R"(printf 'a longer first line\r\nGrüße\t!\r\n'; exit 1)");
  capture(failed).expect_no_text(kFatalLine).type("x");
  expect_failure(run(entries), "result 1");
  EXPECT_EQ(failed.line(12), " Grüße!");

  put_script("A.EXE", "printf %080d 0; exit 2");
  accept_target_again();
  capture(failed).expect_text(kFatalLine).type("x");
  expect_failure(run(entries), "result 2");
  EXPECT_EQ(failed.line(12), ' ' + std::string(78, '0') + 'o');

  scratch.write("disk/A.EXE", "no program");
  accept_target_again();
  expect_text(kFatalLine).type("x");
  expect_failure(run(entries), "result 11");
  EXPECT_EQ(scratch.names("TN"), Names{});
}

TEST_F(Entries, ProgramsRunInTheEntrysDirectoryWithTheirParameters) {
  const std::string note = R"(printf '%s|' "${0#$HOME/}" "$@" >>log)";
  put_script("RUN.EXE", note);
  put_script("COPY.EXE", note);
  scratch.write("disk/JOB.BAT", note);
  expect_text("Installing Demo 2 from A: to  C:\\TN");
  finish();
  EXPECT_EQ(run({{"RUN.EXE", "", std::string("¿P00  -x"_pc), Program},
                 {"JOB.BAT", "", "a;b $HOME", Program},
                 {"COPY.EXE", "SUB"},
                 {"COPY.EXE", "SUB", "", Program}})
                .status,
            0);
  EXPECT_EQ(scratch.read("TN/log"), "disk/RUN.EXE|C:\\TN|-x|disk/JOB.BAT|a;b|$HOME|");
  EXPECT_EQ(scratch.read("TN/SUB/log"), "TN/SUB/COPY.EXE|");
  EXPECT_EQ(scratch.names("TN"), (Names{"SUB", "log"}));
}

TEST_F(Entries, AProgramThatFailsOrIsMissingFailsTheInstallation) {
  put_script("RUN.EXE", "exit 3");
  expect_text("RUN.EXE failed with exit code 3").type("x");
  expect_failure(run({{"RUN.EXE", "", "", Program}}), "exit code 3");

  accept_target_again();
  expect_text("Cannot run GONE.EXE").type("x");
  expect_failure(run({{"GONE.EXE", "", "", Program}}), "Cannot run");
}

TEST_F(Entries, AFileOnTheNextDisketteIsWaitedFor) {
  scratch.write("disk/A.TXT", "a");
  idle(7).type("x").expect_text("│Remove Disk 1 from Drive A│");
  then([&] { take_off_disk("A.TXT"); }).idle(3);
  type("x").expect_text("│Place Disk 2 in Drive A│");
  then([&] { scratch.write("disk/B.TXT", "b"); }).type("x");
  expect_text("Remove Disk 2 from").then([&] { take_off_disk("B.TXT"); }).type("x");
  expect_text("Place Disk 3 in").type("<Esc>").expect_no_text("Disk").type("x");
  expect_failure(run({{"A.TXT"}, {"B.TXT"}, {"C.TXT"}, {"install"}}), "A:\\C.TXT");
  EXPECT_EQ(scratch.names("TN"), (Names{"A.TXT", "B.TXT"}));
}

TEST_F(Entries, DriveAMayBeSetToAnotherDirectory) {
  scratch.write("floppy/A.TXT", "a");
  scratch.set_variable("KVDRIVE_A", scratch.home() / "floppy");
  finish();
  EXPECT_EQ(run({{"A.TXT"}}).status, 0);
  EXPECT_EQ(scratch.read("TN/A.TXT"), "a");
}

TEST_F(Entries, NoneAtAllIsAFailure) {
  record.add_to_path = true;
  expect_text("No Executable Files to Copy - Installation Aborted").type("x");
  expect_text("Installation Aborted - <<RunTime Error>>").type("x");
  expect_failure(run({}), "No Executable Files");
}

TEST_F(InstallerTest, AnEndlessMacroIsFoundBeforeAnythingIsInstalled) {
  expect_failure(run({{"A.TXT", "", std::string("¿R01"_pc)}}), "expands to itself");
  EXPECT_EQ(scratch.names(), Names{"disk"});
}

}  // namespace
}  // namespace install
