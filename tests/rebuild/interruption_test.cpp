#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/rebuild/fixture.h"
#include "tests/support/file_faults.h"

namespace test {
namespace {

using namespace contacts;
using namespace testing;

/// A fault, and the answer to the purge question.
class KvfixInterrupted : public KvfixTest, public WithParamInterface<std::tuple<Fault, char>> {
 protected:
  static constexpr int kUntouched = 100;

  /// The note page gets a new data file in either mode, the schedule only in a purge. The other
  /// files would take the same steps, only more of them.
  void SetUp() override {
    make_sample();
    import(FileId::Contacts, {{ kContact.name, "Eve Adams" }});
    for (const auto& [name, bytes] : files()) {
      const bool is_used = name.starts_with("VQ3") || name.starts_with("VQ5");
      if (!is_used) std::filesystem::remove(scratch.home() / name);
    }
    import(FileId::NotePage5, {{ kNotePage5.record_no, "4" }});
    old_files = files();
    fix(purge());
    new_files = files();
  }

  static Fault fault() { return std::get<0>(GetParam()); }
  static char purge() { return std::get<1>(GetParam()); }

  /// The exit status, `kKilled`, or `kUntouched` when the run has fewer changes than that.
  int run_with_fault(int nth_change) {
    return run_in_child([&] {
      FileFaults disk(fault(), nth_change);
      type(std::string{purge()} + "<F10> ");
      const int status = run().status;
      return disk.changes() < nth_change ? kUntouched : status;
    });
  }

  void expect_old_or_new_with_its_own_indexes(FileId file) const {
    const std::string name = data_file_name(file);
    const std::string data = scratch.read(name);
    EXPECT_TRUE(data == old_files.at(name) || data == new_files.at(name)) << name;
    for (const IndexDefinition& index : indexes_of(file)) {
      const std::string index_name = index_file_name(index.id);
      const auto is_of = [&](const Files& set) {
        return data == set.at(name) && scratch.read(index_name) == set.at(index_name);
      };
      EXPECT_TRUE(!scratch.exists(index_name) || is_of(old_files) || is_of(new_files))
          << index_name;
    }
  }

  /// What an interrupted run leaves must be fit for the next one, which finishes the job.
  void expect_whole_files_then_fix() {
    for (const FileId file : {FileId::Schedule, FileId::NotePage5}) {
      expect_old_or_new_with_its_own_indexes(file);
    }
    fix(purge());
  }

  Files data_set() const {
    Files found = files();
    found.erase("KVIOERR.OR");
    return found;
  }

  Files old_files;
  Files new_files;
};

INSTANTIATE_TEST_SUITE_P(AtEveryChange, KvfixInterrupted,
                         Combine(Values(Fault::Death, Fault::DiskFull, Fault::Failure),
                                 Values('Y', 'N')));

TEST_P(KvfixInterrupted, EveryDataFileIsWholeAndTheNextRunFinishes) {
  int interrupted = 0;
  for (int change = 1; !HasFailure(); ++change) {
    SCOPED_TRACE(change);
    restore(old_files);
    const int outcome = run_with_fault(change);
    if (outcome == kUntouched) break;
    if (outcome != kKilled) {
      EXPECT_THAT(drafts(), IsEmpty());
    }
    if (outcome != 0) {
      ++interrupted;
      expect_whole_files_then_fix();
    }
    EXPECT_TRUE(data_set() == new_files);
  }
  EXPECT_GE(interrupted, 4) << "there are at least that many files to write";
}

/// The power fails instead, and only the answer to the purge question counts.
using KvfixPowerCut = KvfixInterrupted;

INSTANTIATE_TEST_SUITE_P(AtEveryChange, KvfixPowerCut,
                         Combine(Values(Fault::None), Values('Y', 'N')));

/// What a file system keeps, at a power cut, of the changes of name that no sync of their
/// directory covers: none, or, where it keeps no order among them, every other one.
const std::vector<std::pair<std::string, std::function<bool(int)>>> kNameKeeping{
    {"none kept", nullptr},
    {"the first kept, then every other", [](int change) { return change % 2 == 0; }},
    {"the second kept, then every other", [](int change) { return change % 2 == 1; }},
};

TEST_P(KvfixPowerCut, LeavesEveryFileOldOrNewAndTheNextRunFinishes) {
  constexpr int kCut = 1;
  for (const auto& [kept, keeps_name_change] : kNameKeeping) {
    int cuts = 0;
    for (int change = 1; !HasFailure(); ++change) {
      SCOPED_TRACE("power cut at " + std::to_string(change) + ", of unsynced names " + kept);
      restore(old_files);
      const int outcome = run_in_child([&] {
        PowerCut disk(change);
        disk.keeps_name_change = keeps_name_change;
        disk.last_words = [](const PowerCut&) { return kCut; };
        type(std::string{purge()} + "<F10> ");
        EXPECT_EQ(run().status, 0);
        return kUntouched;
      });
      if (outcome == kUntouched) break;
      ASSERT_EQ(outcome, kCut);
      ++cuts;
      expect_whole_files_then_fix();
      EXPECT_TRUE(data_set() == new_files);
    }
    EXPECT_GE(cuts, 20) << "each file is created, written, synced and renamed";
  }
}

/// A directory sync fails instead.
using KvfixDirectorySync = KvfixInterrupted;

INSTANTIATE_TEST_SUITE_P(EachInTurn, KvfixDirectorySync,
                         Combine(Values(Fault::DirectorySync), Values('Y', 'N')));

TEST_P(KvfixDirectorySync, ThatFailsIsAFailedRunAndNeverShownAsCompleted) {
  int failed = 0;
  for (int sync = 1; !HasFailure(); ++sync) {
    SCOPED_TRACE("failed directory sync " + std::to_string(sync));
    restore(old_files);
    const int outcome = run_in_child([&] {
      FileFaults disk(Fault::DirectorySync, sync);
      // The first wait after the start is the last screen.
      type(std::string{purge()} + "<F10>")
          .then([&] {
            EXPECT_FALSE(disk.struck() && screen().contains("Process Completed")) << screen();
          })
          .type(" ");
      const platform::ProgramEnd end = run();
      if (!disk.struck()) return kUntouched;
      EXPECT_THAT(end.reason, HasSubstr("Input/output error"));
      return end.status;
    });
    if (outcome == kUntouched) break;
    EXPECT_EQ(outcome, 1);
    ++failed;
    expect_whole_files_then_fix();
    EXPECT_TRUE(data_set() == new_files);
  }
  // For each new data file: its commit, the removes of its indexes, its rename and those of its
  // indexes; and the last one, before the message. A purge makes two.
  EXPECT_EQ(failed, purge() == 'Y' ? 9 : 5);
}

}  // namespace
}  // namespace test
