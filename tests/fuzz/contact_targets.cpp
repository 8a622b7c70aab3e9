// TELVINOR and KVFIX, whole.

#include <gmock/gmock.h>

#include "contacts/commands/program.h"
#include "contacts/data/indexes.h"
#include "rebuild/program.h"
#include "tests/fuzz/sound_files.h"
#include "tests/fuzz/target.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/screen_walk/screen_walk.h"

namespace test::fuzz {
namespace {

using namespace contacts;
using testing::Each;
using testing::HasSubstr;

Files telvinor_with_data() {
  return delivered_files({"TCUA.MEN", "VQ.KVW", "VQ.KVH"}) + sample_data_set();
}

void use_telvinor(Trial& trial) { trial.run(run_telvinor); }

/// Damage to the screens or the menus must not reach the data.
void use_telvinor_on_sound_data(Trial& trial) {
  trial.run(run_telvinor);
  EXPECT_THAT(data_set_faults(trial.scratch.home(), {.allow_stray_memo_blocks = true}),
              testing::IsEmpty());
}

/// Whole records that are live and hold some text, however damaged the rest is.
int count_live_records(const Trial& trial, FileId file) {
  const std::string bytes = trial.scratch.read(data_file_name(file));
  const std::size_t length = record_length(file);
  int count = 0;
  for (std::size_t start = length; start + length <= bytes.size(); start += length) {
    Record record(file);
    bytes.copy(record.buffer().data(), length, start);
    record.clear_memo_refs();
    if (record.is_live() && record.bytes().find_first_not_of('\0') != std::string::npos) ++count;
  }
  return count;
}

/// KVFIX passes over a data file that is missing, which saves most of a trial's time.
void rebuild_replaced_files(Trial& trial) {
  Files sound;
  for (const FileId file : kAllFiles) {
    const std::string name = data_file_name(file);
    if (trial.replaced.contains(name)) continue;
    sound[name] = trial.scratch.read(name);
    std::filesystem::remove(trial.scratch.home() / name);
  }
  trial.run(rebuild::run_program);
  for (const auto& [name, content] : sound) trial.scratch.write(name, content);
}

/// What KVFIX leaves as it is. Only a purge asks about duplicates, and the user may keep both.
std::vector<testing::Matcher<std::string>> unmended_faults(bool purge, bool was_asked) {
  std::vector<testing::Matcher<std::string>> faults{HasSubstr("has no contact"),
                                                    HasSubstr(" rows, not ")};
  if (!purge) faults.push_back(HasSubstr("is not on the free chain"));
  if (purge && !was_asked) return faults;
  for (const FileId file : kAllFiles) {
    for (const IndexDefinition& index : indexes_of(file)) {
      if (index.unique) faults.push_back(HasSubstr(index_file_name(index.id) + ": lacks"));
    }
  }
  return faults;
}

/// The first key answers the purge question, and the others are for the duplicates. A run that
/// succeeds loses no record unasked, and leaves only the faults that KVFIX does not mend.
void rebuild_data_set(Trial& trial) {
  const bool purge = trial.keys.starts_with('Y');
  trial.keys.replace(0, 1, key_bytes(purge ? "Y<F10>" : "N<F10>")) += key_bytes("<F10*50>");
  bool met_duplicates = false;
  trial.watchers.emplace_back([&] { met_duplicates |= screen().contains("Esc = Neither"); });
  std::map<FileId, int> counts;
  for (const FileId file : kAllFiles) counts[file] = count_live_records(trial, file);

  rebuild_replaced_files(trial);
  if (trial.end.status != 0) return;

  for (const FileId file : kAllFiles) {
    EXPECT_TRUE(met_duplicates || count_live_records(trial, file) >= counts[file])
        << data_file_name(file);
  }
  EXPECT_THAT(data_set_faults(trial.scratch.home(), {.allow_stray_memo_blocks = !purge}),
              Each(testing::AnyOfArray(unmended_faults(purge, met_duplicates))));
}

}  // namespace

Targets contact_targets() {
  // The first key answers the question about an item that is past due.
  const std::string tour = "n234567<Up>1<Down><F1> <F2><Esc>gl<Esc>sc<Enter><Down><Enter>";
  const std::string edit =
      "neZenit<F1> " + keys_from(kContact.company, kContact.last_name) + "Fox<F10><F3>More<F10>";
  const std::string schedule = "n3<Down*16><PgDn><PgUp>e" + keys_to(kSchedule.hour) +
                               "10<F10><Del>yl<F10>ss<Enter><PgDn><Enter>";
  const std::string add = "naDelta" + keys_from(kContact.company, kContact.first_name) + "Di" +
                          keys_from(kContact.first_name, kContact.last_name) +
                          "Fox<F10>yClient<F10>15aWine" + keys_to(kNotePage5.notes) + "Red<F10>";
  const std::vector<std::string> screens{"VQ.KVW", "VQ.KVH"};
  return {
      {"data_set",
       telvinor_with_data,
       use_telvinor,
       {{{"VQ1.DAT", "VQ1.K1", "VQ2.DAT", "VQ4.DAT", "VQ7.DAT"}, tour, "Owes me lunch"},
        {{"VQ1.DAT", "VQ1.K2", "VQ1.K3", "VQ4.DAT"}, edit, "Zenit"},
        {{"VQ3.DAT", "VQ3.K1", "VQ3.K2", "VQ7.K1"}, schedule, "2014"},
        {{"VQ1.DAT", "VQ1.K2", "VQ5.DAT", "CTGRIE1.DAT", "CTGRIE1.K1"}, add, "Wine"},
        {{"VQ3.DAT", "VQ3.K2"}, "y<Down><Enter>tby<Esc>sh<Enter><Down><Enter>sg<Enter>"},
        {{"VQ1.DAT", "VQ3.K1", "VQ5.DAT", "VQ6.K1"}, "ndydyc<F10>n", "Crane"}}},
      {"rebuild",
       sample_data_set,
       rebuild_data_set,
       {{{"VQ1.DAT", "VQ2.DAT", "VQ3.DAT", "VQ4.DAT", "VQ5.DAT"}, "N", "Process Completed"},
        {{"VQ1.DAT", "VQ3.DAT", "VQ6.DAT", "VQ7.DAT"}, "Y<Left><Down>s", "Process Completed"}}},
      {"screens",
       telvinor_with_data,
       use_telvinor_on_sound_data,
       {{screens, tour, "Owes me lunch"}, {screens, edit, "Zenit"}, {screens, schedule, "2014"}}},
      {"menus",
       telvinor_with_data,
       use_telvinor_on_sound_data,
       {{{"TCUA.MEN"},
         "n<Left*2><Enter><Down><F1> <Left><Up><Right*3>2gn<Esc>t<Esc>q",
         "Bring old"},
        {{"TCUA.MEN"}, "n<F1> 3sc<Esc><Esc>e<Esc>", "Category"}}},
  };
}

}  // namespace test::fuzz
