#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include "contacts/commands/program.h"
#include "platform/file.h"
#include "tests/rebuild/fixture.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/file_faults.h"
#include "tests/support/fresh_run.h"
#include "transfer/menu/program.h"

namespace test {
namespace {

using namespace contacts;
using namespace testing;

/// One run of a program that makes one change, and quits.
struct Change {
  std::string name;
  std::string keys;
  void (*program)() = run_telvinor;
  std::string argument;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

const std::string kQuit = "<AltX><Enter>";

const Change kChanges[] = {
    {"NewContact", "aDelta<Enter*22>Met at the fair<F10>n"},
    {"EditWithMemo", "<Down>eZenit<Enter*22>Moved<F10>"},
    {"NewItem", "3am<Enter><Right><Enter><Enter*5>Lunch<F10>"},
    {"CallDone", "<Down>3<Del>yl<Esc>"},
    {"NewCategory", "4a Golf<Enter><Esc>Golf<F10><F10>"},
    {"ContactDeleted", "<Down>dy"},
    {"Import", "i<F10><Enter><End>in.csv<F10><F5><Enter><F10>A<Enter><Enter> <Esc>",
     transfer::run_xfero, "VQ"},
};

/// A line for each record and each memo.
using Entries = std::multiset<std::string>;

Entries without(const Entries& these, const Entries& those) {
  Entries rest;
  std::set_difference(these.begin(), these.end(), those.begin(), those.end(),
                      std::inserter(rest, rest.end()));
  return rest;
}

/// Without memos, nor a contact's counters and check marks, which are saved apart from its rows.
std::string own_texts(Record record) {
  for (const FileId list : kLinkedFiles) {
    if (record.file() != FileId::Contacts || !is_list(list)) continue;
    record.set(list_fields(list).contact_count, "");
    record.set(list_fields(list).contact_mark, "");
  }
  std::string texts;
  for (const contacts::Field& field : fields_of(record.file())) {
    if (!field.is_memo()) texts += record.trimmed(field) + '|';
  }
  return texts;
}

/// A change, and whether files are buffered. Without a buffer every write reaches the disk at
/// once, as it may when a buffer overflows in the middle of the change.
class Recovery : public KvfixTest, public WithParamInterface<std::tuple<Change, bool>> {
 protected:
  static constexpr int kUntouched = 100;

  void SetUp() override {
    make_sample();
    DataSetBuilder().category("Family");
    scratch.write("IN.CSV", "Main Street\nMain Street\nMain Street\n");
    scratch.set_variable("KVPATH", TELVINOR_BIN);
    scratch.deliver({"starter/VQ.DD1", "starter/VQ.DD2", "XFERO.DMU", "KVERROR.FIL"});
    before = entries();
    old_files = files();

    run_through(change());
    new_files = files();
    new_files.erase("XFERO.DEF");  // XFERO does not mind losing its colours
    recover('N');
    after = entries();
    ASSERT_NE(before, after);
  }

  static const Change& change() { return std::get<Change>(GetParam()); }

  platform::ProgramEnd play(const Change& played) {
    type(played.keys + kQuit);
    const auto program = [&] {
      if (!std::get<bool>(GetParam())) platform::set_file_buffer_size(0);
      played.program();
    };
    return run_afresh(program, scratch.home() / "program", {played.argument});
  }

  void run_through(const Change& played) {
    const platform::ProgramEnd end = play(played);
    EXPECT_EQ(end.status, 0) << end.reason;
    EXPECT_TRUE(script_finished());
  }

  /// The exit status, `kKilled`, or `kUntouched` when the run ends before the fault can strike.
  int play_with_fault(Fault fault, int nth_change) {
    return run_in_child([&] {
      const FileFaults disk(fault, nth_change);
      set_key_source([] { return std::nullopt; });
      const int status = play(change()).status;
      return disk.struck() ? status : kUntouched;
    });
  }

  void recover(char purge) {
    fix(purge);
    run_through({.name = "OnlyStarted"});
    EXPECT_THAT(data_set_faults(scratch.home(), {.allow_stray_memo_blocks = purge == 'N',
                                                 .allow_stale_counters = true}),
                IsSubsetOf({"CTGRIE1.DAT: ends inside a record"}));  // the next category covers it
  }

  Entries entries() const {
    Entries found;
    for (const FileId file : kAllFiles) {
      for (const Record& record : stored_records(scratch.home(), file)) {
        found.insert(own_texts(record));
      }
    }
    for (const contacts::Field& memo : {kContact.notes, kNotePage5.notes, kNotePage6.notes}) {
      for (const std::string& text : column(memo)) {
        found.insert(std::string(memo.name) + ": " + text);
      }
    }
    return found;
  }

  /// All that decides what a recovery leaves: KVFIX reads no index.
  Files records_on_disk() const {
    Files found = files();
    std::erase_if(found, [](const auto& file) {
      return !file.first.ends_with(".DAT") && !file.first.starts_with("CTGRIE1");
    });
    return found;
  }

  void expect_each_entry_old_or_new() const {
    const Entries found = entries();
    EXPECT_THAT(without(without(before, found), without(before, after)), IsEmpty()) << "lost";
    EXPECT_THAT(without(without(found, before), after), IsEmpty()) << "neither old nor new";
    EXPECT_GE(found.size(), std::min(before.size(), after.size())) << "gone before it was replaced";
  }

  Files old_files;
  Files new_files;
  Entries before;
  Entries after;
};

INSTANTIATE_TEST_SUITE_P(, Recovery, Combine(ValuesIn(kChanges), Bool()), [](const auto& test) {
  return std::get<Change>(test.param).name + (std::get<bool>(test.param) ? "" : "Unbuffered");
});

TEST_P(Recovery, AKillOrAFullDiskAtAnyWriteCostsAtMostTheChange) {
  std::set<Files> tried;
  for (const Fault fault : {Fault::Death, Fault::DiskFull}) {
    for (int nth = 1; !HasFailure(); ++nth) {
      SCOPED_TRACE((fault == Fault::Death ? "killed at " : "full at ") + std::to_string(nth));
      restore(old_files);
      const int outcome = play_with_fault(fault, nth);
      if (outcome == kUntouched) break;
      EXPECT_TRUE(outcome != 0 || files() == new_files) << "a failure ended as a success";
      if (!tried.insert(records_on_disk()).second) continue;

      const Files stopped = files();
      for (const char purge : {'N', 'Y'}) {
        restore(stopped);
        recover(purge);
        expect_each_entry_old_or_new();
      }
    }
  }
  EXPECT_THAT(tried, Not(IsEmpty()));
}

}  // namespace
}  // namespace test
