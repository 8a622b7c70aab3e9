#include "transfer/export/export.h"

#include <numeric>
#include <optional>

#include "runtime/database/engine.h"
#include "runtime/system/files.h"
#include "runtime/text/national.h"
#include "transfer/export/criteria_screen.h"
#include "transfer/export/field_selection.h"
#include "transfer/export/output.h"
#include "transfer/export/temporary_key_screen.h"
#include "transfer/shell/shared_screens.h"

namespace transfer {
namespace {

using namespace runtime;

/// The choices that stay from one output to the next, beside those in the job.
struct SetUp {
  FieldOrder order;
  IndexChoice index;
  TemporaryKey temporary_key;
  std::optional<TemporaryKey> built_key;  ///< that of the temporary index as it is on the disk
};

std::optional<std::string> choose_export_data_file(const HandOver& hand_over) {
  return ask_data_file_name(hand_over, Direction::Export, [&](const std::string& path) {
    if (!file_exists(path)) return Verdict::refuse(kNoDataFile);
    return data_file_matches(path, hand_over.file().record_size)
               ? Verdict::pass()
               : Verdict::refuse("Datafile has incorrect record size");
  });
}

/// False when the user gives up. An index that cannot be built leaves the job's order as it was.
bool define_temporary_index(ExportJob& job, SetUp& set_up) {
  if (!edit_temporary_key(set_up.temporary_key, job.fields)) return false;
  if (set_up.built_key == set_up.temporary_key ||
      build_temporary_index(job.source, set_up.temporary_key)) {
    set_up.built_key = set_up.temporary_key;
    job.index = temporary_index();
  }
  return true;
}

FieldList build_output_field_table(const FieldList& fields, const FieldOrder& order) {
  FieldList output;
  for (const int place : order) output.push_back(fields.at(place));
  return output;
}

/// False when the user gives up.
bool set_export_index(ExportJob& job, SetUp& set_up) {
  if (set_up.index.is_temporary()) return define_temporary_index(job, set_up);
  job.index = set_up.index.own_index();
  return true;
}

void run_job(ExportJob& job, SetUp& set_up) {
  engine().shared_mode = true;  // for the rest of the program
  job.output = build_output_field_table(job.fields, set_up.order);
  if (set_export_index(job, set_up)) run_export_output(job);
}

void run_export_setup(const HandOver& hand_over, const std::string& data_file) {
  std::optional<FileFields> file = read_file_fields(hand_over);
  if (!file) return;

  // The definition's indexes are those of its own data file, and of no other.
  HandOver source = hand_over;
  const bool is_own_file = equal_ignoring_case(data_file, plain_file_name(source.file().name));
  source.file().name = data_file;
  ExportJob job(std::move(source), std::move(file->fields));
  SetUp set_up{.order = FieldOrder(job.fields.size()),
               .index = is_own_file ? offer_indexes(job) : IndexChoice{}};
  std::iota(set_up.order.begin(), set_up.order.end(), 0);

  while (select_export_fields(job, set_up.order)) {
    if (edit_criteria(job, set_up.index)) run_job(job, set_up);
  }
}

}  // namespace

void run_export(const HandOver& hand_over) {
  if (const std::optional<std::string> data_file = choose_export_data_file(hand_over)) {
    delete_temporary_index(hand_over);
    run_export_setup(hand_over, *data_file);
  }
  delete_temporary_index(hand_over);
}

}  // namespace transfer
