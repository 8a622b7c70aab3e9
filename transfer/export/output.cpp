/*
 * Asks in a loop for a format and a file name, then hands a newly opened record walk to the screen
 * browser, the report or the text file writer. The form's field checks judge the letter and the
 * path, so the branches that follow test neither again. When a file cannot be opened, the form
 * comes back with its answers kept. Leaving the form without F10 or aborting the browser ends the
 * loop.
 */
#include "transfer/export/output.h"

#include <array>
#include <string>

#include "platform/directory.h"
#include "platform/override.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/system/files.h"
#include "runtime/text/strings.h"
#include "transfer/export/browser.h"
#include "transfer/export/report.h"
#include "transfer/export/text_file.h"
#include "transfer/shell/messages.h"
#include "transfer/shell/shared_screens.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::string_view kInvalidName = "Invalid file name - please re-enter";

/// The two fields of the Output Control window.
struct Destination {
  std::string format = "V";
  std::string file_name;

  std::string path() const { return remove_blanks(file_name); }
};

// V and P need no file name, so they accept the form as it stands; B and S only pass this field,
// which leaves the name to be checked.
Verdict check_format(const Destination& destination) {
  if (destination.format == "V" || destination.format == "P") return Verdict::accept_form();
  if (destination.format == "B" || destination.format == "S") return Verdict::pass();
  return Verdict::refuse("PLEASE ENTER ONE OF B, S, V, OR P");
}

Verdict check_existing_file(const std::string& path) {
  // Opening for reading and writing tests that the file could be overwritten before the user is
  // asked whether it should be.
  if (!platform::File::open(path, platform::Access::ReadWrite)) {
    return Verdict::refuse(kInvalidName);
  }
  beep(Beep::Error);
  show_message_box("", "File exists - press any key to re-edit or press F10 to overwrite", 0);
  return read_key() == Key::F10 ? Verdict::accept_form() : Verdict::refuse();
}

Verdict check_file_name(const std::string& path, const HandOver& source) {
  if (path.empty()) return Verdict::refuse("File name required - please re-enter");
  // This comes before the disk is tried, so a database file is never offered for overwriting.
  if (belongs_to_database(path, source)) {
    return Verdict::refuse("That file belongs to the database - please re-enter");
  }
  if (file_exists(path)) return check_existing_file(path);
  // Only a trial: whether the name can be made is all that is asked of the disk.
  if (!platform::File::create_new(path)) return Verdict::refuse(kInvalidName);
  // Only the file that the trial has just made is removed, because a name that existed before has
  // already returned above.
  static_cast<void>(platform::remove_file(path, platform::Sync::WithNext));
  return Verdict::pass();
}

bool ask_destination(Destination& destination, const HandOver& source) {
  const std::array fields{
      FormField{.column = 65,
                .row = 9,
                .picture = "U",
                .value = &destination.format,
                .help = Help::OutputFormat,
                .check = [&] { return check_format(destination); }},
      FormField{.column = 1,
                .row = 13,
                .picture = kTextFileNamePicture,
                .value = &destination.file_name,
                .help = Help::DestinationFile,
                .check = [&] { return check_file_name(destination.path(), source); }},
  };
  const ShownScreen screen(Screen::OutputControl);
  return edit_form(fields, screen) == Key::F10;
}

/// False after an error box.
bool open_export_files(const ExportJob& job, RecordWalk& walk) {
  const std::optional<OpenFailure> failure = walk.open(job.source, job.index);
  if (!failure) return true;
  // The test of `job.index` guards the use of its name below.
  const bool is_index = failure->file == OpenedFile::Index && job.index;
  if (!is_missing(failure->status)) {
    report_bad_file(is_index ? job.index->name : job.source.file().name, failure->status);
  } else {
    show_error_box(is_index ? "Key file does not exist - re-specify key filename" : kNoDataFile);
  }
  return false;
}

}  // namespace

void run_export_output(const ExportJob& job) {
  Destination destination{.file_name = fit_to_width(job.source.path, kTextFileNameWidth)};
  while (ask_destination(destination, job.source)) {
    // A new walk in each round opens the files again, so each output starts at the first record,
    // whatever the last one read.
    RecordWalk walk;
    if (!open_export_files(job, walk)) continue;

    // This lives until the end of the loop body, so it covers the output but not the form.
    const platform::Override no_saver(screen_saver().delay, 0);
    if (destination.format == "V") {
      if (browse_on_screen(job, walk) == BrowseEnd::Aborted) return;
    } else if (destination.format == "P") {
      print_report(job, walk);
    } else {
      // Only B and S are left here, as check_format refuses other letters.
      const TextFormat format =
          destination.format == "S" ? TextFormat::Sdf : TextFormat::BasicSequential;
      export_to_text_file(job, walk, format, destination.path());
    }
  }
}

}  // namespace transfer
