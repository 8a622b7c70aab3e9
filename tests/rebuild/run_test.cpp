/*
 * Runs the whole program on the sample data set with scripted keys, then checks its exit status,
 * its screens and the files it leaves. Keys, awaited texts and callbacks are queued with type(),
 * expect_text() and then() before run() plays them in order, while fix() is the short way to a
 * complete run with a given purge answer. Tests of failures and aborts save files() beforehand,
 * because a run that stops must leave the files it has not completed as they were.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <set>

#include "platform/file.h"
#include "rebuild/progress.h"
#include "tests/rebuild/fixture.h"
#include "tests/support/file_faults.h"

namespace test {
namespace {

using namespace contacts;
using namespace testing;
namespace fs = std::filesystem;

class KvfixRun : public KvfixTest {
 protected:
  KvfixRun() { make_sample(); }
};

TEST_F(KvfixRun, TheGridFollowsTheKeysAndEscOpensNothing) {
  const Files before = files();
  // The cursor stays put at each edge, and where no file is.
  type("<Left><Up><Right><Down><Down>s<Right><Right><Up>ss<Right><Down>n")
      .capture(shot)
      .type("<Esc>");
  EXPECT_EQ(run().status, 0);

  // The cursor starts on VQ1.DAT and goes by way of VQ2, VQ6, VQ7 and VQ3 to VQ4.DAT. The last
  // Down is ignored because the cell below has no file.
  EXPECT_EQ(shot.picture({23, 12, 53, 5}),
            Picture({"┌────────────┬────────────┬────────────┬─────▼──────┐",
                     "│VQ1.DAT     │VQ2.DAT     │VQ3.DAT     ►VQ4.DAT     ◄",
                     "├────────────┼────────────┼────────────┼─────▲──────┤",
                     "│VQ5.DAT     │VQ6.DAT     │VQ7.DAT     │            │",
                     "├────────────┼────────────┼────────────┼────────────┤"}));
  // All files start out selected. Two presses of s leave VQ3.DAT selected, and a single one
  // deselects VQ6.DAT, hence the different attributes.
  EXPECT_EQ(shot.attribute_of("VQ3.DAT"), 0x70);
  EXPECT_EQ(shot.attribute_of("VQ6.DAT"), 0x1F);
  EXPECT_EQ(shot.attribute_of("▼"), 0x9F);
  EXPECT_TRUE(shot.contains("(Y/N) N")) << shot;
  EXPECT_EQ(files(), before);
}

TEST_F(KvfixRun, RebuildsIndexesThatAreMissingEmptyOrGarbage) {
  const auto before = contents();
  for (const char purge : {'N', 'Y'}) {
    for (const std::string& damage :
         {std::string("missing"), std::string(), std::string(5000, '\x7F')}) {
      for (const auto& [name, bytes] : files()) {
        // Only index files are damaged; the data files must survive, as the indexes are rebuilt
        // from them.
        if (!name.starts_with("VQ") || name.ends_with(".DAT")) continue;
        scratch.write(name, damage);
        if (damage == "missing") fs::remove(scratch.home() / name);
      }
      fix(purge);
      EXPECT_THAT(faults(), IsEmpty());
      EXPECT_EQ(contents(), before);
    }
  }
}

TEST_F(KvfixRun, APurgeDropsDeletedRecordsAndOrphanedBlocksAndSaysSo) {
  // Clears the memo link in Ann's contact, record 3, so that no record leads to her two memo
  // blocks any more.
  poke(FileId::Contacts, 3, kContact.notes.offset, 0);
  const std::string with_orphans = scratch.read("VQ1.DAT");
  fix('N');
  EXPECT_EQ(scratch.read("VQ1.DAT"), with_orphans);
  EXPECT_EQ(shot.line(3),
            "│VQ1.DAT           3    " + platform::to_utf8(std::string(55, U'█'_pc)) + "│");

  fix('Y');
  EXPECT_THAT(faults(), IsEmpty());
  // What remains is the status record, two contacts and the two blocks of Bo's memo: 1 + 2 + 2 =
  // 5.
  EXPECT_EQ(scratch.read("VQ1.DAT").size(), 5 * record_length(FileId::Contacts));
  // Purged counts the deleted record alone; the two orphaned blocks vanish without being counted.
  EXPECT_EQ(
      shot.picture({2, 2, 78, 3}),
      Picture({"Data File    Processed        Status..........................................",
               "VQ1.DAT           2    Copied 2,      Purged 1,     Deleted 0 duplicates.",
               "VQ2.DAT           2    Copied 2,      Purged 0,     Deleted 0 duplicates."}));
  EXPECT_FALSE(shot.contains("Closing files") || shot.contains("abort")) << shot;
}

TEST_F(KvfixRun, APurgeDropsARecordThatHoldsNothingButALinkToALostMemo) {
  Record stray(FileId::NotePage6);
  // With every other byte zero, the record has no content left once its link, which points beyond
  // the end of the file, is given up.
  std::fill(stray.buffer().begin(), stray.buffer().end(), '\0');
  stray.set_memo(kNotePage6.notes, 99);
  scratch.write("VQ6.DAT", scratch.read("VQ6.DAT").append(stray.bytes()));
  fix('Y');
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(KvfixRun, LeavesOutWhatIsNotSelectedOrMissing) {
  fs::create_directory(scratch.home() / "My Data");
  for (const char* name : {"VQ1.DAT", "VQ3.DAT"}) {
    scratch.write(fs::path("My Data") / name, scratch.read(name));
  }
  // The cursor starts on VQ1.DAT, so s deselects that file. VQ2.DAT is absent from this directory,
  // which leaves VQ3.DAT as the first line of the table.
  type("s<F10>").capture(shot).type(" ");
  EXPECT_EQ(run(scratch.home() / "My Data").status, 0);
  EXPECT_TRUE(scratch.exists("My Data/VQ3.K2"));
  EXPECT_FALSE(scratch.exists("My Data/VQ1.K1") || scratch.exists("My Data/VQ2.DAT"));
  EXPECT_EQ(shot.text(2, 3, 7), "VQ3.DAT");
}

TEST_F(KvfixRun, FailsWithoutADirectoryOrAnyDataFile) {
  EXPECT_NE(run("NOWHERE").status, 0);
  EXPECT_TRUE(was_shown("You have supplied an invalid path Program Aborted"));

  fs::create_directory(scratch.home() / "EMPTY");
  // The bad path above is refused without a key, whereas an empty directory gets as far as the
  // choice of files, which F10 confirms.
  type("<F10>");
  EXPECT_NE(run("EMPTY").status, 0);
  EXPECT_TRUE(was_shown("WARNING: Can't Open/Create All Files"));
}

TEST_F(KvfixRun, AFileInUseStopsTheRunAndKeepsTheDraftsOfWhoeverHoldsIt) {
  scratch.write("KVFIX.C-A", "another run's");
  const Files before = files();
  // The handle has to live until run() returns, because the file counts as in use only while it is
  // open.
  const auto held = platform::File::open("VQ3.DAT", platform::Access::ReadWrite);
  type("<F10>");
  const platform::ProgramEnd end = run();
  EXPECT_NE(end.status, 0);
  EXPECT_THAT(end.reason, HasSubstr("Cannot open VQ3.DAT"));
  EXPECT_TRUE(was_shown("Cannot open VQ3.DAT"));
  EXPECT_EQ(files(), before);
}

TEST_F(KvfixRun, RefusesAFileOfAnotherKind) {
  scratch.write("VQ1.DAT", scratch.read("VQ2.DAT"));
  const Files before = files();
  type("<F10>");
  EXPECT_THAT(run().reason, HasSubstr("VQ1.DAT holds another kind of records"));
  EXPECT_EQ(files(), before);
}

TEST_F(KvfixRun, SaysWhichDraftItCannotCreate) {
  const Files before = files();
  const std::pair<const char*, const char*> cases[] = {
      {"KVFIX.A-_", "Cannot Create Temporary File KVFIX.A-_"},
      {"KVFIX.G-B", "WARNING: Can't Open/Create All Files"}};
  for (const auto& [draft, message] : cases) {
    // A directory that bears the draft's name keeps a file of that name from being created.
    fs::create_directory(scratch.home() / draft);
    type("<F10>");
    EXPECT_NE(run().status, 0);
    EXPECT_TRUE(was_shown(message));
    EXPECT_EQ(files(), before);
  }
}

TEST_F(KvfixRun, EveryPassReachesTheTerminalWholeAndAPurgeSaysThatItClosesFiles) {
  const std::string full_bar = platform::to_utf8(std::string(55, U'█'_pc));
  for (const char purge : {'N', 'Y'}) {
    SCOPED_TRACE(purge);
    fix(purge);
    for (const auto& index : indexes_of(FileId::Contacts)) {
      // was_shown() also finds text that later output has replaced, so one run can be asked for
      // the titles of all its passes.
      EXPECT_TRUE(was_shown("Rebuilding Index File " + std::to_string(index.number) +
                            " of 14 for Data File 1 "))
          << index.number;
    }
    // Its count, 6 wide, stands before it.
    for (const auto& [file, count] : {std::pair{FileId::Contacts, "3"}, {FileId::Details, "2"}}) {
      EXPECT_TRUE(was_shown(data_file_name(file) + "           " + count + "    " + full_bar))
          << data_file_name(file);
    }
    EXPECT_EQ(was_shown("Closing files."), purge == 'Y');
  }
}

TEST_F(KvfixRun, OutOfFileHandlesItSaysSoAndLeavesNoDraft) {
  const auto open_handles = [] {
    // The listing opens a handle of its own and counts it too, so the real allowance is one more
    // than `spare`.
    return static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
  };
  std::set<int> outcomes;
  // The steps run from 2 to 62 spare handles, so that the limit strikes at different stages of the
  // run.
  for (rlim_t spare = 2; spare <= 62; spare += 4) {
    SCOPED_TRACE(spare);
    // A child process takes the lowered limit, since a hard limit cannot be raised again without
    // privilege. It returns 0 for a complete run, 1 for one that ran out of handles and 2 if the
    // limit could not be set.
    const int outcome = run_in_child([&] {
      const rlimit limit{.rlim_cur = open_handles() + spare, .rlim_max = open_handles() + spare};
      if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 2;
      type("n<F10> ");
      const platform::ProgramEnd end = run();
      if (end.status == 0) return 0;
      EXPECT_THAT(end.reason, HasSubstr("Too many open files"));
      return 1;
    });
    outcomes.insert(outcome);
    EXPECT_THAT(drafts(), IsEmpty());
  }
  EXPECT_THAT(outcomes, ElementsAre(0, 1)) << "too few handles, then enough";
}

TEST_F(KvfixRun, AKeyPausesAndF10GoesOn) {
  // expect_text() holds back the keys after it until the text is on the screen, so they answer the
  // pause and are not read too early.
  type("<F10>").type_ahead("x", 20).expect_text("Only COMPLETED files have been fixed");
  type("<Enter><F10>").expect_text("Process Completed").type(" ");
  EXPECT_EQ(run().status, 0);
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(KvfixRun, TheIndexesOfALargeFileAreBuiltSideBySideYetPauseAndAbortAsOne) {
  // Enough contacts, numbered and sound, for all their indexes to be built at once.
  for (int number = 101; number <= 2200; ++number) {
    import(FileId::Contacts, {{kContact.record_no, std::to_string(number)},
                              { kContact.last_name,
                                "Lee" + std::to_string(number % 97) }});
  }
  const Files before = files();
  // The number given to type_ahead() decides how far the run gets before the key arrives: 8 pauses
  // it within VQ1.DAT, while 130 in the next test lets it reach VQ6.DAT.
  type("n<F10>").type_ahead("x", 8).expect_text("ESC to Abort").type("<Esc>");
  EXPECT_THAT(run().reason, HasSubstr("Aborted: VQ1.DAT"));
  // A plain comparison, because EXPECT_EQ would print the contents of all these large files on a
  // failure.
  EXPECT_TRUE(files() == before);
  EXPECT_THAT(drafts(), IsEmpty());

  type("n<F10>").type_ahead("x", 8).expect_text("ESC to Abort").type("<F10>");
  expect_text("Process Completed").type(" ");
  EXPECT_EQ(run().status, 0);
  EXPECT_THAT(faults(), IsEmpty());
  EXPECT_THAT(drafts(), IsEmpty());
}

TEST_F(KvfixRun, AnAbortKeepsTheIndexesOfTheFilesBeforeIt) {
  scratch.write("VQ2.K1", "stale");  // its rebuilt index is to replace it
  type("n<F10>").type_ahead("x", 130).expect_text("ESC to Abort").type("<Esc>");
  EXPECT_THAT(run().reason, HasSubstr("Aborted: VQ6.DAT"));
  // VQ2 was finished before the abort in VQ6, so its new index is already in place.
  EXPECT_NE(scratch.read("VQ2.K1"), "stale");
  EXPECT_THAT(drafts(), IsEmpty());
}

TEST_F(KvfixRun, AnAbortLeavesTheCurrentAndLaterFilesAsTheyWere) {
  // The duplicate stops the run in the third file, where the test can interrupt it.
  import(FileId::Schedule, {{ kSchedule.record_no, "1" }});
  import(FileId::Schedule, {{ kSchedule.record_no, "1" }});
  const Files before = files();
  type("<F10><Enter>").type_ahead("x").expect_text("ESC to Abort");
  // This runs while the pause is on the screen. The finished VQ1.DAT, the current VQ3.DAT and the
  // untouched VQ7.DAT must all still be held by the program.
  then([] {
    for (const char* name : {"VQ1.DAT", "VQ3.DAT", "VQ7.DAT"}) {
      EXPECT_TRUE(platform::File::open(name, platform::Access::ReadWrite).status().in_use) << name;
    }
  }).type("<Esc>");

  EXPECT_THAT(run().reason, HasSubstr("Aborted: VQ3.DAT"));
  EXPECT_TRUE(was_shown("Closing files, wait a moment..."));
  // No n was typed, so this run purges, and VQ1.DAT has lost its deleted record by the time of the
  // abort.
  EXPECT_NE(scratch.read("VQ1.DAT"), before.at("VQ1.DAT"));
  for (const auto& [name, bytes] : before) {
    // Comparing names as text takes in the data files and indexes from VQ3 on. VQ2 is passed over
    // because it was completed before the abort.
    if (name >= "VQ3") {
      EXPECT_EQ(scratch.read(name), bytes) << name;
    }
  }
  EXPECT_THAT(drafts(), IsEmpty());
}

TEST_F(KvfixRun, NewFilesKeepThePermissionsOfTheOld) {
  const auto mode_of = [&](const char* name) {
    return fs::status(scratch.home() / name).permissions();
  };
  fs::permissions(scratch.home() / "VQ1.DAT", fs::perms{0600});
  fs::permissions(scratch.home() / "VQ1.K1", fs::perms{0660});
  fs::remove(scratch.home() / "VQ1.K2");
  fix('Y');
  EXPECT_EQ(mode_of("VQ1.DAT"), fs::perms{0600});
  EXPECT_EQ(mode_of("VQ1.K1"), fs::perms{0660});
  // There was no old VQ1.K2 to take the permissions from, so the new one follows its data file,
  // 0600.
  EXPECT_EQ(mode_of("VQ1.K2"), fs::perms{0600});
}

TEST_F(KvfixRun, TheDraftsOfAPrivateFileArePrivate) {
  fs::permissions(scratch.home() / "VQ2.DAT", fs::perms{0600});
  type("<F10>").type_ahead("x").expect_text("ESC to Abort");
  // The drafts have to be examined during the pause, as they are gone once the run ends. Those of
  // the second and third file exist even though the run is still in the first.
  then([&] {
    for (const char* name : {"KVFIX.B-A", "KVFIX.B-H", "KVFIX.C-A"}) {
      const bool is_private = std::string_view(name) < "KVFIX.C";
      EXPECT_EQ(fs::status(scratch.home() / name).permissions(),
                is_private ? fs::perms{0600} : fs::status(scratch.home() / "VQ3.DAT").permissions())
          << name;
    }
  }).type("<Esc>");
  EXPECT_THAT(run().reason, HasSubstr("Aborted: VQ1.DAT"));
}

// An inode number tells a file left in place from one replaced by a new file with the same bytes,
// which a comparison of contents cannot do.
TEST_F(KvfixRun, AnIndexThatComesOutAsItWasStaysInPlace) {
  const auto inode_of = [&](const char* name) {
    struct stat facts {};
    EXPECT_EQ(::stat((scratch.home() / name).c_str(), &facts), 0) << name;
    return facts.st_ino;
  };
  // The first run brings the indexes into the form that KVFIX writes, so that the second can
  // produce identical ones.
  fix('N');
  const Files rebuilt = files();
  const auto kept = inode_of("VQ1.K1");
  const auto first = inode_of("VQ1.K2");
  std::string damaged = scratch.read("VQ1.K2");
  // Flipping one bit of the last byte keeps the size, so the difference shows only when the
  // contents are compared to the end.
  damaged.back() ^= 1;
  scratch.write("VQ1.K2", damaged);
  fix('N');
  EXPECT_EQ(files(), rebuilt);
  EXPECT_EQ(inode_of("VQ1.K1"), kept);
  EXPECT_NE(inode_of("VQ1.K2"), first);
}

TEST(ProgressBar, RoundsHalvesUpAndDoesNotOverflow) {
  // A full bar has 55 cells: 55 / 111 is just under a half and gives 0, and 55 / 2 = 27.5 gives
  // 28. In the last case 2,000,000,000 * 55 would not fit in 32 bits.
  EXPECT_EQ(rebuild::progress_bar_text(1, 111).size(), 0U);
  EXPECT_EQ(rebuild::progress_bar_text(1, 2).size(), 28U);
  EXPECT_EQ(rebuild::progress_bar_text(2'000'000'000, 2'000'000'000).size(), 55U);
}

}  // namespace
}  // namespace test
