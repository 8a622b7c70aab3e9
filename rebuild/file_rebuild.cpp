#include "rebuild/file_rebuild.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "contacts/data/keys.h"
#include "platform/file.h"
#include "rebuild/copy.h"
#include "rebuild/duplicate_dialog.h"
#include "rebuild/duplicates.h"
#include "rebuild/pass_workers.h"
#include "rebuild/repair.h"
#include "rebuild/survey.h"
#include "runtime/database/database.h"
#include "runtime/database/file_handle.h"
#include "runtime/database/index_buffer.h"
#include "runtime/input/keyboard.h"

namespace rebuild {
namespace {

using contacts::IndexDefinition;
using contacts::Record;

/// A pass looks at the keyboard about this often, not at every record.
constexpr RecordNumber kLooksPerPass = 200;
/// It draws its progress about as often as the bar can grow by a cell, and before a box.
constexpr RecordNumber kDrawsPerPass = 55;
constexpr RecordNumber kLongestStride = 2048;
/// How often the passes that run apart are shown: as often as the screen is drawn.
constexpr std::chrono::milliseconds kLookInterval{33};
/// Below this, starting the threads costs more than the passes.
constexpr RecordNumber kFewestRecordsApart = 256;

struct Job {
  WorkFiles& files;
  Mode mode;
  const Progress& progress;
  platform::ThreadPool& threads;
  Survey survey;  ///< empty in a purge, which copies whatever state the file is in
  ContactNumbers numbers;
  PurgeCounts counts;
};

void prepare(Job& job) {
  if (job.mode == Mode::KeepPlaces) {
    job.survey = survey_file(job.files);
    if (!job.survey.needs_copy) return;
  }
  job.files.create_copy();
  if (job.files.id() == contacts::FileId::Contacts) {
    job.numbers = read_contact_numbers(job.files.old_file());
  }
}

/// Takes whatever was read from the old file. Returns its number in the copy; 0 if it is dropped.
RecordNumber append_record_to_copy(Job& job, Record& record) {
  if (holds_data(record)) repair_record(record, job.numbers);
  if (job.mode == Mode::Purge) {
    // A link to a memo that is gone may be all that a record holds.
    if (holds_data(record)) copy_memo_chains(job.files, record);
    if (!holds_data(record)) {
      if (record.status() != runtime::kMemoRecord) ++job.counts.purged;
      return 0;
    }
    mark_unmarked_contact(record);
    ++job.counts.copied;
  }
  return runtime::add_record_retry(job.files.copy(), record.bytes());
}

void handle_duplicate(Job& job, const IndexDefinition& index, RecordNumber number,
                      const std::string& key) {
  const runtime::OwnedWindow alert = show_duplicate_alert(index.number, key);
  if (job.mode != Mode::Purge) return pause_below_duplicate_alert();
  const int deleted = resolve_duplicate(job.files, index, number, key);
  job.counts.copied -= deleted;
  job.counts.duplicates_deleted += deleted;
}

/// One pass over the records. If there is to be a copy, the first pass makes it and the others
/// read it. False when the user aborts.
bool build_index(Job& job, const IndexDefinition& index) {
  WorkFiles& files = job.files;
  const bool is_copying = files.has_copy() && index.number == 1;
  runtime::DataFile& source = files.has_copy() && !is_copying ? files.copy() : files.old_file();
  runtime::IndexFile& draft = files.start_index(index);
  const RecordNumber total = last_record(source);
  const RecordNumber stride = std::clamp(total / kLooksPerPass, 1, kLongestStride);
  const RecordNumber drawing_stride = std::clamp(total / kDrawsPerPass, 1, kLongestStride);
  show_pass(job.progress, index);

  Record record(files.id());
  RecordNumber memo_blocks = 0;
  for (RecordNumber place = 1; place <= total; ++place) {
    runtime::read_record_retry(source, place, record.buffer());
    if (record.status() == runtime::kMemoRecord) ++memo_blocks;
    const RecordNumber number = is_copying ? append_record_to_copy(job, record) : place;

    bool is_time_to_draw = place % drawing_stride == 0 || place == total;
    if (holds_data(record)) {
      const std::string key = build_key(record, index.id);
      if (!runtime::add_key_retry(draft, number, key)) {
        show_position(job.progress, place, total);  // the box stands at its record
        handle_duplicate(job, index, number, key);
        is_time_to_draw = true;
      }
    }
    if (is_time_to_draw || place % stride == 0) {
      if (is_time_to_draw || runtime::key_waiting()) show_position(job.progress, place, total);
      if (!may_continue()) return false;
    }
  }

  show_finished_pass(job.progress, total - memo_blocks);
  if (is_copying) mend_chains(files, job.survey);
  // Closed with the others once the file is done, which syncs them all at about the cost of one.
  runtime::write_out_index_file_retry(draft);
  return true;
}

/// While the workers stand still, so that a box that waits for a key leaves the processor idle.
template <class Action>
auto with_workers_paused(PassWorkers& workers, const Action& action) {
  workers.pause();
  const auto outcome = action();
  workers.resume();
  return outcome;
}

/// Shows a pass that a worker makes, as `build_index` shows its own, and writes out its draft.
/// False when the user aborts.
bool follow_pass(Job& job, PassWorkers& workers, std::size_t pass, const IndexDefinition& index,
                 RecordNumber total) {
  show_pass(job.progress, index);
  PassState state;
  do {
    state = workers.look_at(pass, kLookInterval);
    for (const RepeatedKey& repeated : state.repeated) {
      show_position(job.progress, repeated.record, total);
      with_workers_paused(workers, [&] {
        handle_duplicate(job, index, repeated.record, repeated.key);
        return true;
      });
    }
    if (total > 0) show_position(job.progress, state.done, total);
    if (runtime::key_waiting() && !with_workers_paused(workers, may_continue)) return false;
  } while (!state.is_finished);

  if (state.has_failed) {
    workers.stop();  // the passes that are left are done here
    return build_index(job, index);
  }
  show_finished_pass(job.progress, total - state.memo_blocks);
  runtime::write_out_index_file_retry(job.files.index_draft(index));
  workers.release(pass);
  return true;
}

/// Builds the indexes side by side, from records that nothing changes meanwhile. False when the
/// user aborts.
bool build_indexes_apart(Job& job, std::span<const IndexDefinition> indexes, int threads) {
  WorkFiles& files = job.files;
  const runtime::DataFile& source = files.has_copy() ? files.copy() : files.old_file();
  std::vector<PassWorkers::Pass> passes;
  for (const IndexDefinition& index : indexes) {
    runtime::IndexFile& draft = files.start_index(index);
    runtime::keep_pages_apart(draft);
    passes.push_back({&index, &draft});
  }
  const RecordNumber total = last_record(source);
  PassWorkers workers(job.threads, source, files.id(), std::move(passes), threads);
  for (std::size_t pass = 0; pass < indexes.size(); ++pass) {
    if (!follow_pass(job, workers, pass, indexes[pass], total)) return false;
  }
  return true;
}

/// A purge changes the records while it resolves duplicates, so its passes go one by one.
/// Otherwise only a pass that makes a copy writes: the others only read, and may run side by side.
bool build_indexes(Job& job) {
  const std::span<const IndexDefinition> indexes = indexes_of(job.files.id());
  const std::size_t alone = job.mode == Mode::Purge ? indexes.size() : job.files.has_copy() ? 1 : 0;
  for (std::size_t each = 0; each < std::min(alone, indexes.size()); ++each) {
    if (!build_index(job, indexes[each])) return false;
  }
  if (alone >= indexes.size()) return true;

  runtime::DataFile& source = job.files.has_copy() ? job.files.copy() : job.files.old_file();
  const int threads = std::min(PassWorkers::threads_for(last_record(source)), job.threads.size());
  if (threads > 0 && last_record(source) >= kFewestRecordsApart && source.file.write_out()) {
    return build_indexes_apart(job, indexes.subspan(alone), threads);
  }
  for (const IndexDefinition& index : indexes.subspan(alone)) {
    if (!build_index(job, index)) return false;
  }
  return true;
}

}  // namespace

bool rebuild_file(WorkFiles& files, Mode mode, Progress& progress, platform::ThreadPool& threads) {
  show_file(progress, files.id());
  Job job{.files = files, .mode = mode, .progress = progress, .threads = threads};
  prepare(job);
  if (!build_indexes(job)) return false;
  if (mode == Mode::Purge) show_purge_counts(progress, job.counts);
  files.replace_old_files();
  // The data file stays open, and locked, to the end of the run, and is not read again: the pages
  // that its buffer holds or maps would only add to the memory of the files after it.
  for (runtime::DataFile* data : {&files.old_file(), &files.copy()}) {
    if (data->is_open()) runtime::release_buffer_of(*data);
  }
  return true;
}

int threads_worth_starting() { return platform::threads_to_use(PassWorkers::kMostThreads); }

}  // namespace rebuild
