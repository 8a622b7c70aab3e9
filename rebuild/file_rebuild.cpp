#include "rebuild/file_rebuild.h"

#include <algorithm>
#include <string>

#include "contacts/data/keys.h"
#include "rebuild/copy.h"
#include "rebuild/duplicate_dialog.h"
#include "rebuild/duplicates.h"
#include "rebuild/repair.h"
#include "rebuild/survey.h"
#include "runtime/database/database.h"

namespace rebuild {
namespace {

using contacts::IndexDefinition;
using contacts::Record;

/// A pass draws its progress and looks at the keyboard about this often, not at every record.
constexpr RecordNumber kLooksPerPass = 200;
constexpr RecordNumber kLongestStride = 2048;

struct Job {
  WorkFiles& files;
  Mode mode;
  const Progress& progress;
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
  show_pass(job.progress, index);

  Record record(files.id());
  RecordNumber memo_blocks = 0;
  for (RecordNumber place = 1; place <= total; ++place) {
    runtime::read_record_retry(source, place, record.buffer());
    if (record.status() == runtime::kMemoRecord) ++memo_blocks;
    const RecordNumber number = is_copying ? append_record_to_copy(job, record) : place;

    bool is_time_to_look = place % stride == 0 || place == total;
    if (holds_data(record)) {
      const std::string key = build_key(record, index.id);
      if (!runtime::add_key_retry(draft, number, key)) {
        handle_duplicate(job, index, number, key);
        is_time_to_look = true;
      }
    }
    if (is_time_to_look) {
      show_position(job.progress, place, total);
      if (!may_continue()) return false;
    }
  }

  show_processed(job.progress, total - memo_blocks);
  if (is_copying) mend_chains(files, job.survey);
  // Closed with the others once the file is done, which syncs them all at about the cost of one.
  runtime::write_out_index_file_retry(draft);
  return true;
}

}  // namespace

bool rebuild_file(WorkFiles& files, Mode mode, Progress& progress) {
  show_file(progress, files.id());
  Job job{.files = files, .mode = mode, .progress = progress};
  prepare(job);
  for (const IndexDefinition& index : indexes_of(files.id())) {
    if (!build_index(job, index)) return false;
  }
  if (mode == Mode::Purge) show_purge_counts(progress, job.counts);
  files.replace_old_files();
  return true;
}

}  // namespace rebuild
