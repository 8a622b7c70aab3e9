#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "contacts/commands/program.h"
#include "platform/file.h"
#include "tests/rebuild/fixture.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/file_faults.h"
#include "tests/support/fresh_run.h"
#include "tests/support/screen_walk/screen_walk.h"
#include "transfer/menu/program.h"

namespace test {
namespace {

using namespace contacts;
using namespace testing;

/// One run of a program that makes one change, and quits. Once `keys` are typed, the screen shows
/// the change as saved; `afterwards` are typed before the program is quit.
struct Change {
  std::string name;
  std::string keys;
  void (*program)() = run_telvinor;
  std::string argument;
  std::string afterwards;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

const std::string kQuit = "<AltX><Enter>";

const Change kChanges[] = {
    {"NewContact", "aDelta" + keys_to(kContact.notes) + "Met at the fair<F10>n"},
    {"EditWithMemo", "<Down>eZenit" + keys_to(kContact.notes) + "Moved<F10>"},
    {"NewItem", "3a" + new_item_keys("m", "<Right><Enter>", "Lunch<F10>")},
    {"CallDone", "<Down>3<Del>yl<Esc>"},
    {"NewCategory", "4a Golf<Enter><Esc>Golf<F10><F10>"},
    {"ContactDeleted", "<Down>dy"},
    {"NotePage", "5e" + keys_to(kNotePage5.notes) + "New words<F10>"},
    {"Import", "i<F10><Enter><End>in.csv<F10><F5><Enter><F10>A<Enter><Enter>", transfer::run_xfero,
     "VQ", " <Esc>"},
};

/// The keys before the last one, and the last.
std::pair<std::string, std::string> split_last_key(const std::string& keys) {
  if (keys.empty()) return {};
  const std::size_t last = keys.ends_with('>') ? keys.rfind('<') : keys.size() - 1;
  return {keys.substr(0, last), keys.substr(last)};
}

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
    saving = saved_look_shown = false;
    set_clock({.year = 1995, .month = 3, .day = 15, .hour = 10, .minute = 30});  // as it is shown
    const auto [keys, last_key] = split_last_key(played.keys);
    type(keys).then([this] { saving = true; }).type(last_key).then([this] {
      if (saved_look.empty()) saved_look = test::screen().cells;
    });
    type(played.afterwards + kQuit);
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

  static constexpr double kSlowSync = 0.04;  // seconds, as on a busy or network drive
  static constexpr int kBodyRows = 21;
  static constexpr int kCut = 64;  // and these bits:
  static constexpr int kShownAsSaved = 1;
  static constexpr int kCutAWrite = 2;
  static constexpr int kCutSeveralSectors = 4;
  static constexpr int kAllSectors = 1 << 20;  // for `cut_power`: the write that was cut is kept

  /// What the user saw before the power failed at that change, and what it cut.
  int cut_power(int nth_change, int kept_sectors) {
    return run_in_child([&] {
      PowerCut disk(nth_change, kept_sectors);
      disk.last_words = [this](const PowerCut& cut) {
        return kCut | (saved_look_shown ? kShownAsSaved : 0) |
               (cut.sectors_cut() > 0 ? kCutAWrite : 0) |
               (cut.sectors_cut() > 1 ? kCutSeveralSectors : 0);
      };
      disk.while_syncing = [this] { advance_clock(kSlowSync); };
      set_key_source([] { return std::nullopt; });
      play(change());
      return kUntouched;
    });
  }

  /// Whether the screen, but for the status line at the top and the bars at the bottom, is that
  /// of the change made. The bars tell the keys; the body shows the records.
  void show(std::span<const platform::Cell> cells, platform::Cursor cursor) override {
    ScriptedConsole::show(cells, cursor);
    const auto body = [](std::span<const platform::Cell> screen) {
      return screen.subspan(platform::kScreenColumns, platform::kScreenColumns * kBodyRows);
    };
    if (saving && cells.size() == saved_look.size() &&
        std::ranges::equal(body(cells), body(saved_look))) {
      saved_look_shown = true;
    }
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

  /// A write that the power cut short may leave one record part old and part new.
  void expect_each_entry_old_or_new(bool torn = false) const {
    const Entries found = entries();
    const std::size_t spoilt = torn ? 1 : 0;
    EXPECT_LE(without(without(before, found), without(before, after)).size(), spoilt) << "lost";
    EXPECT_LE(without(without(found, before), after).size(), spoilt) << "neither old nor new";
    EXPECT_GE(found.size(), std::min(before.size(), after.size())) << "gone before it was replaced";
  }

  Files old_files;
  Files new_files;
  Entries before;
  Entries after;

  /// The screen once the change is made; whether the last key of the change has been typed; and
  /// whether the terminal has shown that screen since.
  std::vector<platform::Cell> saved_look;
  bool saving = false;
  bool saved_look_shown = false;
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

TEST_P(Recovery, APowerCutAtAnyPointCostsNothingThatWasShownAsSaved) {
  std::set<std::pair<Files, bool>> tried;
  for (int nth = 1; !HasFailure(); ++nth) {
    int outcome = 0;
    for (const int kept : {0, kAllSectors, 1}) {
      if (kept == kAllSectors && (outcome & kCutAWrite) == 0) break;
      if (kept == 1 && (outcome & kCutSeveralSectors) == 0) break;
      SCOPED_TRACE("power cut at " + std::to_string(nth) + ", keeping " + std::to_string(kept));
      restore(old_files);
      outcome = cut_power(nth, kept);
      if (outcome == kUntouched) break;
      ASSERT_EQ(outcome & ~(kShownAsSaved | kCutAWrite | kCutSeveralSectors), kCut);
      const bool was_shown = (outcome & kShownAsSaved) != 0;
      if (!tried.insert({records_on_disk(), was_shown}).second) continue;

      recover(tried.size() % 2 == 0 ? 'N' : 'Y');  // the kills try both at each point
      if (was_shown) {
        EXPECT_EQ(entries(), after) << "shown as saved, but not on the disk";
      } else {
        expect_each_entry_old_or_new(kept == 1);
      }
    }
    if (outcome == kUntouched) break;
  }
  EXPECT_GT(tried.size(), 1U);
}

/// Changes that only add records and keys, with buffered files: without a buffer the page cache
/// hands index pages to the host before the records are synced, and a power cut may keep any of
/// them.
using RecoveryOfAnAddition = Recovery;

INSTANTIATE_TEST_SUITE_P(, RecoveryOfAnAddition,
                         Combine(Values(kChanges[0], kChanges[2], kChanges[4]), Values(true)),
                         [](const auto& test) { return std::get<Change>(test.param).name; });

/// Before KVFIX has run, TELVINOR finds records through their keys. Since the records are synced
/// before their keys, a power cut while adding may hide the new record and give its number out
/// again, but no key leads to a record that is not on the disk: the next record stored in that
/// place would be listed under the lost one's keys as well.
TEST_P(RecoveryOfAnAddition, APowerCutLeavesNoKeyWithoutItsRecord) {
  int cuts = 0;
  for (int nth = 1; !HasFailure(); ++nth) {
    int outcome = 0;
    for (const int kept : {0, kAllSectors}) {
      if (kept == kAllSectors && (outcome & kCutAWrite) == 0) break;
      SCOPED_TRACE("power cut at " + std::to_string(nth) + ", keeping " + std::to_string(kept));
      restore(old_files);
      outcome = cut_power(nth, kept);
      if (outcome == kUntouched) break;
      ++cuts;
      EXPECT_THAT(data_set_faults(scratch.home(),
                                  {.allow_stray_memo_blocks = true, .allow_stale_counters = true}),
                  Each(Not(HasSubstr("holds a stray"))));
    }
    if (outcome == kUntouched) break;
  }
  EXPECT_GT(cuts, 1);
}

}  // namespace
}  // namespace test
