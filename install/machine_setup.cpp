/*
 * Asks about changes to CONFIG.SYS and AUTOEXEC.BAT and about a restart, and carries out what is
 * accepted. The questions go through offer, which takes the action as a function and hands its
 * Failure back; for the two files that action leads to update_boot_file, with the function that
 * builds the new text. set_up_machine collects failures instead of stopping at them. The restart
 * comes last because it does not return.
 */
#include "install/machine_setup.h"

#include <functional>

#include "install/boot_files.h"
#include "install/failure.h"
#include "install/prompts.h"
#include "install/screens.h"
#include "install/source_drive.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "platform/program.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/system/files.h"
#include "runtime/system/paths.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;
using platform::Status;

constexpr std::string_view kBootRoot = "C:\\";
constexpr Area kDisketteWindow{25, 15, 30, 3};
constexpr int kDoorPollMs = 250;
constexpr int kLoneQuestionRow = 6;
constexpr int kFirstQuestionRow = 11;  ///< each line of the explanation moves it down

using Update = std::string (*)(const Configuration&, std::optional<std::string_view> old);

// An empty Failure means success; otherwise it holds one line, such as "Cannot read C:\CONFIG.SYS:
// " followed by the reason.
Failure failed(const Status& status, const std::string& action) {
  if (status) return std::nullopt;
  return "Cannot " + action + ": " + status.reason();
}

/// A failure leaves the file as it was.
Failure update_existing_file(const Configuration& configuration, const std::string& path,
                             Update update) {
  const platform::Result<std::string> old = platform::read_file(path);
  if (!old) return failed(old.status(), "read " + path);
  const PathParts parts = split_path(path);
  const std::string backup = parts.directory + parts.name + ".OLD";
  // The backup must be complete, and have the mode of the original, before the original is
  // touched. The first failure skips the steps after it. An .OLD file that is already there is
  // overwritten.
  Failure failure = failed(platform::replace_file(backup, *old), "write " + backup);
  if (!failure) failure = failed(platform::copy_file_mode(path, backup), "write " + backup);
  if (!failure) {
    failure = failed(platform::replace_file(path, update(configuration, *old)), "write " + path);
  }
  return failure;
}

Failure update_boot_file(const Configuration& configuration, std::string_view root,
                         const std::string& name, Update update) {
  const std::string path = std::string(root) + name;
  const bool exists = file_exists(path);
  // Without an old file the update function gets nullopt and builds the text from the
  // configuration alone.
  Failure failure = exists
                        ? update_existing_file(configuration, path, update)
                        : failed(platform::replace_file(path, update(configuration, std::nullopt)),
                                 "create " + path);
  if (failure) {
    // The box names only the file; the reason travels in the returned Failure to the sentence that
    // ends the program.
    show_error_box((exists ? "Error - Cannot update " : "Error - Cannot create ") + name);
    return failure;
  }
  beep(Beep::Alarm);
  return std::nullopt;
}

/// CONFIG.SYS is on the drive of the command processor.
Failure update_config_sys(const Configuration& configuration) {
  const std::string comspec = platform::environment_text("COMSPEC");
  // "D:\DOS\COMMAND.COM" gives the root "D:\"; an empty text, or one without a drive, gives "C:\".
  const bool names_drive = comspec.size() >= 2 && comspec[1] == ':';
  const std::string root = names_drive ? comspec.substr(0, 2) + '\\' : std::string(kBootRoot);
  return update_boot_file(configuration, root, "CONFIG.SYS", updated_config_sys);
}

// Unlike CONFIG.SYS, this file is taken from C: whatever COMSPEC says.
Failure update_autoexec_bat(const Configuration& configuration) {
  return update_boot_file(configuration, kBootRoot, "AUTOEXEC.BAT", updated_autoexec_bat);
}

void await_open_door(const Configuration& configuration) {
  // The last file of the list is the sign that the diskette is still in the drive: of 5 entries it
  // is the one at index 4. If it is not found, there is nothing to wait for.
  const std::size_t last = count_config_list(configuration.entries) - 1;
  const std::string last_file = on_source_drive(configuration.entries.at(last).name);
  if (!file_exists(last_file)) return;

  const WindowRecord window{configuration.colours.input, kDisketteWindow};
  clear_screen_in(configuration.colours.screen);
  open_window_record(window);
  write_in_window_record(window, "Open the Diskette Door", 6, 1);
  while (file_exists(last_file) && !sleep_until_key(kDoorPollMs)) continue;
  // A key ends the wait too, even with the file still there. It is dropped here so that nothing
  // later reads it.
  flush_keys();
}

/// Explains, asks, and acts on Yes.
Failure offer(const Configuration& configuration, const Lines& explanation,
              std::string_view question,
              const std::function<Failure(const Configuration&)>& action) {
  const int lines = static_cast<int>(count_config_list(explanation));
  // Three lines of explanation put the question on row 14; with none it is on row 6.
  const int row = lines == 0 ? kLoneQuestionRow : kFirstQuestionRow + lines;
  show_text_box(configuration, explanation);
  const bool wanted = ask_yes_no(question, Answer::Yes, row, configuration.colours.screen);
  // A No gives nullopt just as success does, so a declined file is not listed as unchanged.
  Failure failure = wanted ? action(configuration) : std::nullopt;
  clear_text_box(configuration, explanation);
  return failure;
}

Failure ask_config_update(const Configuration& configuration) {
  return offer(configuration, configuration.config_explanation, "Update your CONFIG.SYS?",
               update_config_sys);
}

Failure ask_autoexec_update(const Configuration& configuration) {
  return offer(configuration, configuration.autoexec_explanation, "Update your AUTOEXEC.BAT?",
               update_autoexec_bat);
}

/// The restart ends the program, so what was not done has to be told here.
void offer_restart(const Configuration& configuration, const std::vector<Unchanged>& unchanged) {
  offer(configuration, configuration.reboot_text, "Reboot your Computer System ?",
        [&](const Configuration&) -> Failure {
          flush_keys();
          await_open_door(configuration);
          // With a file left unchanged, the program ends here with that sentence and the restart
          // is not reached. The lambda has no return statement, so it relies on restart_machine
          // not coming back.
          if (!unchanged.empty()) platform::fail_program(installed_but(configuration, unchanged));
          platform::restart_machine();
        });
}

}  // namespace

std::vector<Unchanged> set_up_machine(const Configuration& configuration) {
  std::vector<Unchanged> unchanged;
  // The minimums are kept as text. One that is not zero, or a single line to add, is enough for
  // the question to be asked.
  if (text_to_long(configuration.files_minimum) != 0 ||
      text_to_long(configuration.buffers_minimum) != 0 ||
      count_config_list(configuration.config_lines) > 0) {
    if (Failure failure = ask_config_update(configuration)) {
      unchanged.push_back({"CONFIG.SYS", *failure});
    }
  }
  if (configuration.add_to_path || configuration.remark_old_lines ||
      count_config_list(configuration.autoexec_lines) > 0) {
    if (Failure failure = ask_autoexec_update(configuration)) {
      unchanged.push_back({"AUTOEXEC.BAT", *failure});
    }
  }
  if (configuration.offers_reboot) offer_restart(configuration, unchanged);
  return unchanged;
}

std::string unchanged_names(const std::vector<Unchanged>& unchanged) {
  std::string names;
  for (const Unchanged& file : unchanged) {
    // The separator goes before every name but the first, so a single name stands alone and an
    // empty list gives an empty text.
    names.append(names.empty() ? "" : " and ").append(file.name);
  }
  return names;
}

std::string installed_but(const Configuration& configuration,
                          const std::vector<Unchanged>& unchanged) {
  // Meant for a list that is not empty. One failure reads "Installed in C:\APP, but CONFIG.SYS was
  // not updated: " and its reason; a second reason follows after another colon.
  std::string text = "Installed in " + remove_blanks(configuration.target) + ", but " +
                     unchanged_names(unchanged) + (unchanged.size() == 1 ? " was" : " were") +
                     " not updated";
  for (const Unchanged& file : unchanged) text.append(": ").append(file.reason);
  return text;
}

}  // namespace install
