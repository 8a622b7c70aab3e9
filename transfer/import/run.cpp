/*
 * Carries one import from the layout question to the closed data file. The layout is settled
 * before the destination is opened, so Esc on a layout screen leaves the data file alone. Then
 * each foreign record is read, converted field by field into one reused buffer, and added. The
 * steps share a Run and stop the import by returning false, which takes back none of the records
 * already added.
 */
#include "transfer/import/run.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/signals.h"
#include "runtime/database/database.h"
#include "runtime/dialogs/message_box.h"
#include "transfer/import/destination.h"
#include "transfer/import/layout_screens.h"
#include "transfer/import/questions.h"
#include "transfer/shell/record_fields.h"
#include "transfer/shell/shared_screens.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::string_view kTooFewFields = "Too few fields in foreign file - import abandoned";

std::string_view fault_message(SourceFault fault) {
  switch (fault) {
    case SourceFault::RecordTooLong: return "Record too long in foreign file - import abandoned";
    case SourceFault::RecordCutShort: return "Foreign file ends inside a record - import abandoned";
    default: return "Foreign file is damaged or is no DBase III file - import abandoned";
  }
}

/// The import of one source.
struct Run {
  SourceFormat format;
  Source& source;
  const FileFields& target;
  StringForm form;

  DbaseHeader dbase;
  SourceLayout layout;
  DataFile file;

  std::int32_t count = 0;
  ForeignRecord foreign;
  std::string record;  ///< each field is filled anew every time; the rest stays zero
  ForeignDates dates = ForeignDates::MonthDayYear;
  // One flag for each target field, set once the user has chosen ZeroFromNowOn for it.
  std::vector<bool> zeroed_unasked = std::vector<bool>(target.fields.size());
};

std::optional<SourceLayout> ask_layout(Run& run) {
  if (run.format == SourceFormat::Sdf) return edit_sdf_layout(run.target);
  if (run.format == SourceFormat::BasicSequential) return edit_sequence_numbers(run.target);

  // The header must be read first, because the screen lists its fields. This also moves the source
  // on to the first record.
  const std::optional<DbaseHeader> header = read_dbase_header(run.source);
  if (!header) {
    show_error_box(fault_message(run.source.fault));
    return std::nullopt;
  }
  run.dbase = *header;
  return edit_dbase_correspondence(run.target, run.dbase);
}

// False both at the end of the source and after a fault; import_all_records() tells them apart by
// `source.fault`. Only Basic Sequential lines are split, as the other layouts go by offset and
// length.
bool read_foreign_record(Run& run) {
  const std::optional<std::string_view> bytes = run.format == SourceFormat::Dbase
                                                    ? read_dbase_record(run.source, run.dbase)
                                                    : read_line(run.source);
  if (!bytes) return false;
  run.foreign.bytes = *bytes;
  if (run.format == SourceFormat::BasicSequential) split_items(run.foreign);
  return true;
}

/// The user may never answer, so the file is made whole before each wait.
void prepare_to_wait(Run& run, const Progress& progress) {
  flush_data_file_retry(run.file);
  progress.draw(run.count);
}

bool abandon(Run& run, const Progress& progress, std::string_view why) {
  prepare_to_wait(run, progress);
  show_error_box(why);
  return false;
}

// Each of the following steps is false when the import does not go on.

bool settle_dates(Run& run) {
  const auto is_date = [](const FieldDefinition& field) { return field.kind == FieldKind::Date; };
  // Without a date field in the definition there is nothing to ask, and the preset order stays in
  // `dates` unused.
  if (std::none_of(run.target.fields.begin(), run.target.fields.end(), is_date)) return true;
  const std::optional<ForeignDates> dates = ask_foreign_dates();
  run.dates = dates.value_or(run.dates);
  return dates.has_value();
}

// True lets the record go on with what the conversion left in the field. The choice to zero holds
// for this field alone, so another field's first mismatch is still asked about.
bool settle_mismatch(Run& run, const Progress& progress, std::size_t field) {
  if (run.zeroed_unasked[field]) return true;
  prepare_to_wait(run, progress);
  const MismatchAction action = ask_about_mismatch(run.count, run.target.fields[field].name);
  run.zeroed_unasked[field] = action == MismatchAction::ZeroFromNowOn;
  return action != MismatchAction::Abort;
}

bool import_one_record(Run& run, const Progress& progress) {
  // The count is raised before this call, so 1 means the first record. A source without records
  // therefore never brings up the date question.
  if (run.count == 1 && !settle_dates(run)) return false;
  for (std::size_t i = 0; i < run.layout.size(); ++i) {
    const FieldDefinition& field = run.target.fields[i];
    const std::optional<std::string_view> text = extract_foreign_field(run.foreign, run.layout[i]);
    // The record is added only after its last field, so one that is given up here leaves nothing
    // in the file.
    if (!text) return abandon(run, progress, kTooFewFields);
    const std::span<char> stored = open_field(run.record, field, run.form);
    if (convert_import_field(*text, field, run.dates, stored)) continue;
    if (!settle_mismatch(run, progress, i)) return false;
  }
  // No box is shown here; when a lock has refused the call, close_destination() reports it.
  return add_record_retry(run.file, run.record) != kNotAdded;
}

bool import_all_records(Run& run) {
  const Progress progress("Importing Datafile");
  // A dBASE source already stands at its first record, where no byte may be skipped.
  if (run.format != SourceFormat::Dbase) skip_byte_order_mark(run.source);
  while (read_foreign_record(run)) {
    progress.show(++run.count);
    // The signal is looked at after the record has been handled, so it never stops the import in
    // the middle of one.
    if (!import_one_record(run, progress) || platform::ending_signal()) return false;
  }
  if (run.source.fault == SourceFault::None) return true;
  return abandon(run, progress, fault_message(run.source.fault));
}

}  // namespace

bool import_records(const HandOver& hand_over, SourceFormat format, Source& source) {
  const std::optional<FileFields> target = read_file_fields(hand_over);
  if (!target) return false;
  // The layout screens use the first field at once, so an empty definition must stop here.
  if (target->fields.empty()) {
    show_error_box("The definition has no field to import into - Press any key to Continue");
    return false;
  }

  Run run{.format = format, .source = source, .target = *target, .form = hand_over.definition.form};
  const std::optional<SourceLayout> layout = ask_layout(run);
  if (!layout || !open_destination(run.file, hand_over)) return false;
  run.layout = *layout;
  // The length is known only once the file is open.
  run.record.assign(run.file.record_length, '\0');

  const bool completed = import_all_records(run);
  // Closing is a step of its own, because `completed && close_destination(...)` would leave the
  // file open after a failed import. It also comes before a pending signal is acted on.
  const bool closed = close_destination(run.file, hand_over);
  platform::end_if_signalled();
  return completed && closed;
}

}  // namespace transfer
