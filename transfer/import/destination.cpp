/*
 * Opens the data file that takes the records, and closes it again after the import. If the file
 * already has records the user decides: Append keeps it open as it is, while Rewrite closes it and
 * creates it anew with the same path and record size. Failures are shown here, so callers need
 * only the bool.
 */
#include "transfer/import/destination.h"

#include "runtime/database/database.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/system/files.h"
#include "runtime/windows/coded_text.h"
#include "transfer/import/questions.h"
#include "transfer/shell/messages.h"

namespace transfer {
namespace {

using namespace runtime;

// close_destination() has only the engine's latched flag to go by, so it reports this fixed
// status.
constexpr platform::Status kLocked{.code = platform::DosError::AccessDenied, .in_use = true};

std::string file_name(const HandOver& hand_over) { return plain_file_name(hand_over.file().name); }

bool open_existing(DataFile& file, const HandOver& hand_over) {
  const std::string path = hand_over.data_file_path();
  const std::size_t record_size = hand_over.file().record_size;
  // To the engine another record size is a fatal error; here it is only a wrong name.
  if (file_writable(path) && !data_file_matches(path, record_size)) {
    show_error_box(escape_text(file_name(hand_over)) +
                   " has another record size - Press any key to Continue");
    return false;
  }
  const platform::Status opened = open_data_file_retry(file, path, record_size);
  // The outcome is already held in `opened`, so clearing the engine's error loses nothing that the
  // report needs.
  clear_io_error();
  if (!opened) report_bad_file(file_name(hand_over), opened);
  return static_cast<bool>(opened);
}

bool create_anew(DataFile& file, const HandOver& hand_over) {
  const platform::Status created =
      create_data_file_retry(file, hand_over.data_file_path(), hand_over.file().record_size);
  if (created) return true;
  if (created.in_use) {
    report_bad_file(file_name(hand_over), created);
  } else {
    show_error_box("Not enough space on disk to create file");
  }
  return false;
}

}  // namespace

bool open_destination(DataFile& file, const HandOver& hand_over) {
  if (!open_existing(file, hand_over)) return false;
  if (used_record_count_retry(file) == 0) return true;

  const std::optional<ExistingRecords> answer = ask_about_existing_records();
  if (answer == ExistingRecords::Append) return true;
  // Closing comes before the answer is looked at, since Esc must leave the file closed too and
  // create_anew() starts from a closed one.
  const bool closed = close_destination(file, hand_over);
  return closed && answer == ExistingRecords::Rewrite && create_anew(file, hand_over);
}

bool close_destination(DataFile& file, const HandOver& hand_over) {
  close_data_file_retry(file);
  if (!engine().latched) return true;
  // Only a shared file meets locks, and all that was added to one is written already.
  clear_io_error();
  // After a refused close the descriptor is reset here, so the caller is not left with a half-open
  // one.
  file = {};
  report_bad_file(file_name(hand_over), kLocked);
  return false;
}

}  // namespace transfer
