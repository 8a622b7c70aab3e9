/*
 * Installs the distribution through its own dialogue in a terminal, with HOME pointing into a
 * scratch directory, and checks the files that result. One test installs, uses the program and
 * installs again over changed files; the other patches the installer and damages the archive. The
 * fixture's distribution is read-only, so an installer that needed to write beside itself would
 * fail.
 */
#include <gmock/gmock.h>

#include <map>

#include "tests/support/data_set_checker.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

/// A read-only copy of the distribution, under an awkward name, and an empty home beside it.
class Distribution : public testing::Test {
 protected:
  Distribution() {
    fs::create_directory(home);
    fs::copy(TELVINOR_DIST, dist);
    fs::permissions(dist / "TELVINOR.EXE", fs::perms::owner_read);
    fs::permissions(dist / "install", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dist, fs::perms::owner_read | fs::perms::owner_exec);
  }
  // Runs before the members are destroyed; entries of a directory cannot be removed while it lacks
  // write permission.
  ~Distribution() override { fs::permissions(dist, fs::perms::owner_all); }

  int run(const fs::path& program, const fs::path& directory, const Dialogue& dialogue) {
    return run_in_terminal(
        {.command = {program}, .directory = directory, .environment = {{"HOME", home}}}, dialogue);
  }

  /// Every file of a directory, with a digest of its content.
  std::map<std::string, std::size_t> files_in(const fs::path& directory) const {
    // std::hash is only sure to repeat its values within one run of a program, which is enough for
    // comparing two maps here.
    std::map<std::string, std::size_t> files;
    for (const auto& [name, bytes] : scratch.files(directory)) {
      files[name] = std::hash<std::string>()(bytes);
    }
    return files;
  }

  // Members are initialised in this order, and the later paths are built from the earlier ones.
  // The space, dollar sign and non-ASCII letters in dist expose faulty quoting.
  Scratch scratch;
  const fs::path home = scratch.home() / "home";
  const fs::path target = home / "TN";
  const fs::path dist = scratch.home() / "my $dist 日本";
};

TEST_F(Distribution, InstallsAWorkingProgramAndKeepsItsDataTheSecondTime) {
  ASSERT_EQ(run(dist / "install", dist,
                {{"Welcome to Telvinor", "<Enter>"},
                 {"Update your CONFIG.SYS?", "Y"},
                 {"Update your AUTOEXEC.BAT?", "Y"},
                 {"Reboot your Computer System ?", "Y"},
                 {"Open the Diskette Door", "x"}}),
            0);
  EXPECT_THAT(scratch.names(target),
              UnorderedElementsAre("telvinor", "kvfix", "xfero", "TCUA.MEN", "VQ.KVW", "VQ.KVH",
                                   "UTILITY.MAN", "XFERO.DMU", "KVERROR.FIL", "KVMANUAL.MAN",
                                   "CTGRIE1.DAT", "CTGRIE1.K1", "VQ.DD1", "VQ.DD2"));
  EXPECT_THAT(scratch.names(home), UnorderedElementsAre("TN", "CONFIG.SYS", "AUTOEXEC.BAT"));
  EXPECT_EQ(scratch.read(home / "CONFIG.SYS"), "FILES=99\r\n");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_all) << "an address book is private";

  // While the archive is unpacked, it and every file that it holds are on the disk at once.
  std::uintmax_t peak = fs::file_size(dist / "TELVINOR.EXE");
  // Adds the installed files to the archive's own size, giving the space taken just before the
  // archive goes.
  for (const auto& [name, bytes] : scratch.files(target)) peak += bytes.size();
  const std::string installer = scratch.read(dist / "install");
  // The space the installer asks for is read as text, eight characters that start 4890 bytes after
  // its marker.
  const double needed = std::stod(installer.substr(installer.find("INSTKES1") + 4890, 8));
  // The figure may exceed the peak by a tenth at most: for a peak of 1000000 bytes, 1000000 to
  // 1100000 passes.
  EXPECT_GE(needed, static_cast<double>(peak));
  EXPECT_LE(needed, static_cast<double>(peak) * 1.1);

  ASSERT_EQ(run(target / "telvinor", target, {{"Quit", "aAcme Ltd<F10>n"}, {"Acme Ltd", "qy"}}), 0);
  EXPECT_THAT(data_set_faults(target), testing::IsEmpty());
  EXPECT_EQ(stored_records(target, contacts::FileId::Contacts).size(), 1);

  scratch.write(target / "CTGRIE1.DAT", "the user's own list");
  // With the index under a lower-case name, an installer that missed it would add a second
  // CTGRIE1.K1 and change the file map.
  fs::rename(target / "CTGRIE1.K1", target / "ctgrie1.k1");
  // Taken after the user's changes but before VQ.KVW is spoiled, so a match later means that the
  // list was kept and the program file replaced.
  const auto before = files_in(target);
  scratch.write(target / "VQ.KVW", "of an older version");
  scratch.write(target / ".unpacking.x4Yz9Q/telvinor", "left by a killed installation");
  ASSERT_EQ(run(dist / "install", home,
                {{"Welcome to Telvinor", "<Enter>"},
                 {"already exists. Continue?", "Y"},
                 {"Update your CONFIG.SYS?", "N"},
                 {"Update your AUTOEXEC.BAT?", "Y"},
                 {"Reboot your Computer System ?", "N"},
                 {"Change To Application Directory?", "Y"},
                 {"Installation Complete", "x"}}),
            0);
  EXPECT_EQ(files_in(target), before);
  EXPECT_FALSE(fs::exists(target / ".unpacking.x4Yz9Q"));
  // Both installations were told to update this file, yet the path must stand in it only once.
  EXPECT_EQ(scratch.read(home / "AUTOEXEC.BAT"), "Path=C:\\TN\r\n");
  EXPECT_EQ(files_in(dist), files_in(TELVINOR_DIST));
  EXPECT_THAT(scratch.names(), UnorderedElementsAre("home", dist.filename().string()));
}

TEST_F(Distribution, APatchedRecordTakesEffectAndADamagedArchiveInstallsNothing) {
  for (const char* name : {"install", "TELVINOR.EXE"}) {
    fs::permissions(dist / name, fs::perms::owner_all);
  }
  std::string installer = scratch.read(dist / "install");
  // The record holds a length byte and then the text: 5 for the five characters of C:\XY.
  // Replacing six bytes with six leaves all later offsets unchanged.
  installer.replace(installer.find("INSTKES1") + 48, 6, "\5C:\\XY");
  scratch.write(dist / "install", installer);
  std::string archive = scratch.read(dist / "TELVINOR.EXE");
  // More than a bit: a flipped bit can move a copy within a run of zeros and change nothing.
  for (std::size_t place = archive.size() / 2; place < archive.size() / 2 + 16; ++place) {
    // Inverting changes every byte, whatever its value: 0x00 becomes 0xFF.
    archive[place] = static_cast<char>(~archive[place]);
  }
  scratch.write(dist / "TELVINOR.EXE", archive);

  EXPECT_EQ(run(dist / "install", home,
                {{"to  C:\\XY", "<Enter>"},
                 {"Fatal Error During Decompression", ""},
                 {"Installation Stopped - Press any key", "x"}}),
            1);
  EXPECT_THAT(scratch.names(home / "XY"), testing::IsEmpty());
}

}  // namespace
}  // namespace test
