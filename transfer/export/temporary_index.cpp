/*
 * Builds an index file that puts a data file's records in the order of a key chosen for one
 * export. The data file is walked in stored order, and each record that can be read adds a key
 * made of its fields' texts. The description returned for opening the index has to agree in name,
 * key length and duplicates with the way it was built.
 */
#include "transfer/export/temporary_index.h"

#include "platform/directory.h"
#include "runtime/database/database.h"
#include "runtime/database/index_buffer.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/text/dates.h"
#include "runtime/text/strings.h"
#include "runtime/windows/coded_text.h"
#include "transfer/export/record_walk.h"
#include "transfer/shell/messages.h"
#include "transfer/shell/shared_screens.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::size_t kKeyLength = 40;

/// A blank date comes first, as it does for the criteria. As a day it would fall among the others.
std::string date_part_text(std::string_view date) {
  return is_blank_text(date) ? fill_text(kDateLength, ' ') : date_key_ascending(date);
}

std::string key_part_text(const TemporaryKeyPart& part, const RecordView& record) {
  const FieldDefinition& field = *part.field;
  const std::string_view text = record.text(field);
  if (field.kind == FieldKind::Date) return date_part_text(text);
  const int width = static_cast<int>(field.width);
  // Only text fields are cut. With a width of 30, a size of 10 keeps 10 characters, while 0 or 30
  // keeps them all.
  const bool is_cut = field.kind == FieldKind::Text && part.size > 0 && part.size < width;
  return fit_to_width(text, is_cut ? part.size : width);
}

}  // namespace

ExportIndex temporary_index() {
  return {std::string(kTemporaryIndexName), kKeyLength, Duplicates::Allowed};
}

std::string temporary_key_text(const TemporaryKey& key, const RecordView& record) {
  std::string text;
  for (const TemporaryKeyPart& part : key) {
    if (part.field != nullptr) text += key_part_text(part, record);
  }
  // Parts of 30 and 20 leave only 10 characters of the second. Records that differ beyond the 40th
  // get equal keys, which is one reason why duplicates are allowed.
  return text.substr(0, kKeyLength);
}

bool build_temporary_index(const HandOver& source, const TemporaryKey& key) {
  const Progress progress("Creating Indexfile");
  RecordWalk walk;
  if (const std::optional<OpenFailure> failure = walk.open(source, std::nullopt)) {
    if (failure->status.in_use) {
      report_bad_file(source.file().name, failure->status);
    } else {
      show_error_box(escape_text(source.file().name) + " Press Any Key to Continue");
    }
    return false;
  }

  // For the engine it is fatal when an index cannot be created, so that is tried out first.
  const std::string path = source.path_of(kTemporaryIndexName);
  // The trial file is a temporary of this condition, so it is given up before the engine creates
  // the index under the same path.
  if (!platform::File::create(path)) {
    show_error_box("Not enough space on disk to create file");
    return false;
  }
  IndexFile index;
  create_index_to_fill(index, path, kKeyLength, Duplicates::Allowed, walk.record_count());
  for (; walk.more(); walk.advance()) {
    const RecordNumber number = walk.place().record;
    progress.show(number);
    // A deleted record gives nothing here and gets no key, so a walk by this index does not meet
    // it.
    if (const std::optional<RecordView> record = walk.read()) {
      add_key_retry(index, number, temporary_key_text(key, *record));
    }
  }
  // The index is closed here so that a later walk can open it by its name.
  close_index_file_retry(index);
  return true;
}

void delete_temporary_index(const HandOver& source) {
  // The result is dropped, so a file that is not there or cannot be removed goes unreported.
  static_cast<void>(platform::remove_file(source.path_of(kTemporaryIndexName)));
}

}  // namespace transfer
