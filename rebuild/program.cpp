/*
 * Takes a run from start-up to its last key: it finds the data directory, has the user select
 * files, opens and locks them, makes their empty index drafts, and only then rebuilds one file
 * after another. A deque of WorkFiles carries the open files through these steps. Destroying an
 * element removes the drafts it still has, so the functions here that end the program once files
 * are open rely on the deque having been emptied first.
 */
#include "rebuild/program.h"

#include <deque>
#include <optional>
#include <string>

#include "platform/directory.h"
#include "platform/override.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "rebuild/boxes.h"
#include "rebuild/file_rebuild.h"
#include "rebuild/file_selection.h"
#include "rebuild/progress.h"
#include "rebuild/work_files.h"
#include "runtime/database/engine.h"
#include "runtime/dialogs/data_path.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/memo/memo_editor.h"
#include "runtime/menus/menu.h"
#include "runtime/start_up.h"
#include "runtime/system/arguments.h"
#include "runtime/system/paths.h"
#include "runtime/text/strings.h"
#include "runtime/windows/help_windows.h"
#include "runtime/windows/status_message.h"

namespace rebuild {
namespace {

using namespace runtime;

using OpenFiles = std::deque<WorkFiles>;

constexpr std::size_t kDraftPageSlots = 8192;

void start_library() {
  start_application_library();
  init_isam_engine();
  // Nobody else may open the drafts, so the pages of the index being built can all stay in
  // memory: some 15 MB, which holds every page of an index of 100,000 contacts.
  engine().profile.page_slots = kDraftPageSlots;
  init_menu_runtime();
  init_memo_module();
  platform::clear_screen();
  engine().fix_mode = true;
}

std::string data_directory() {
  if (!data_path_from_args()) {
    give_up("ERROR", " You have supplied an invalid path Program Aborted ",
            "There is no directory " + argument(1));
  }
  // WorkFiles joins this directory and a file name as they are, so the backslash has to be there:
  // C:\DATA becomes C:\DATA\, and a draft's path C:\DATA\KVFIX.A-_.
  return with_backslash(remove_blanks(data_path()));
}

/// Leaves out the data files that do not exist. Gives what went wrong, if anything did.
std::optional<std::string> open_files_and_create_indexes(OpenFiles& opened,
                                                         const Selection& selection,
                                                         const std::string& directory) {
  const OwnedWindow notice = show_notice(" Initializing, wait a moment... ");
  for (const contacts::FileId file : selection.files) {
    // A WorkFiles can be neither copied nor moved, so it is built in place, in a container that
    // grows without moving its elements.
    WorkFiles& files = opened.emplace_back(file, directory);
    const platform::Status status = files.open();
    if (is_missing(status)) {
      // A missing data file is no error. Its entry goes again, so that the rebuild meets only
      // files that are open.
      opened.pop_back();
    } else if (!status) {
      // An early return leaves the files opened so far, this one included, in `opened` for the
      // caller to clear.
      return "Cannot open " + data_file_name(file) + ": " + status.reason();
    } else if (files.has_other_layout()) {
      return data_file_name(file) + " holds another kind of records";
    } else if (const platform::Status created = files.create_index_drafts(); !created) {
      return "Cannot create the indexes of " + data_file_name(file) + ": " + created.reason();
    }
  }
  if (opened.empty()) return "No data file to rebuild in " + directory;
  return std::nullopt;
}

[[noreturn]] void refuse_to_start(const std::string& problem) {
  show_status_message(nullptr, problem);
  give_up("WARNING: Can't Open/Create All Files",
          " Either: Disk is full, Files are missing, or Increase `FILES=' ", problem);
}

void leave_screen(Window* window) {
  set_window_shown(false, window);
  platform::clear_screen();
}

[[noreturn]] void abort_run(OpenFiles& opened, contacts::FileId unfinished, Window* window) {
  // This closes the files and removes the drafts that are left. `unfinished` is a copy of the id,
  // because the element it came from is destroyed here.
  opened.clear();
  show_message_box("", " Closing files, wait a moment... ", kMessageSeconds);
  leave_screen(window);
  platform::fail_program("Aborted: " + data_file_name(unfinished) +
                         " and the files after it have not been rebuilt");
}

/// Makes every change of name in the data directory durable. Failing ends the program.
void sync_directory(const std::string& directory) {
  if (const platform::Status synced = platform::sync_directory(directory); !synced) {
    const std::string problem =
        "Cannot save the file names in " + directory + ": " + synced.reason();
    give_up("ERROR", problem, problem);
  }
}

void rebuild_files(OpenFiles& opened, const std::string& directory, Mode mode, Window* window) {
  Progress progress = start_progress(window);
  {
    // The override and the thread pool end with this block, before announce_completion waits for a
    // key.
    const platform::Override no_saver(screen_saver().delay, 0);
    platform::ThreadPool threads(threads_worth_starting());
    for (WorkFiles& files : opened) {
      // Files are finished one at a time, so an abort leaves the earlier ones rebuilt and names
      // this one as the first that is not.
      if (!rebuild_file(files, mode, progress, threads)) abort_run(opened, files.id(), window);
    }
    opened.clear();
    // The drafts of indexes that came out as they were are gone for good before the screen says so.
    sync_directory(directory);
  }
  announce_completion(progress);
}

}  // namespace

void run_program() {
  start_library();
  const std::string directory = data_directory();
  const OwnedWindow window = open_file_recovery_window();
  const std::optional<Selection> selection = select_files(window);
  // Nothing has been opened or created yet, so there is nothing to undo.
  if (!selection) return;

  OpenFiles opened;
  if (const auto problem = open_files_and_create_indexes(opened, *selection, directory)) {
    // refuse_to_start does not return here, so the drafts and locks are let go before it shows its
    // message.
    opened.clear();
    refuse_to_start(*problem);
  }
  rebuild_files(opened, directory, selection->purge ? Mode::Purge : Mode::KeepPlaces, window);
  leave_screen(window);
}

}  // namespace rebuild
