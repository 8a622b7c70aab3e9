/*
 * Takes the configured file entries one after another: asks whether an entry is wanted, copies it
 * from the source drive, joins it if it is split, and then unpacks or runs it according to its
 * type. A Progress object carries the position in the list and the disk counter through these
 * steps. Each step returns a Failure, and the first one ends the loop. Names and paths are worked
 * out from the entry on each call, because a join changes the entry's name.
 */
#include "install/entries.h"

#include "install/capture.h"
#include "install/file_copy.h"
#include "install/join.h"
#include "install/macros.h"
#include "install/prompts.h"
#include "install/screens.h"
#include "install/source_drive.h"
#include "install/split_control.h"
#include "install/target.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/system/files.h"
#include "runtime/system/paths.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;
using platform::Result;
using platform::Status;

constexpr int kQuestionRow = 12;
constexpr int kOutputColumn = 2;
constexpr int kOutputRow = 12;
constexpr int kSuccessPauseMs = 2000;
constexpr std::string_view kBatchShell = "/bin/sh";

/// How far the installation has come.
struct Progress {
  Configuration& configuration;
  std::size_t index = 0;
  // Counts from 1, the disk that is in the drive at the start.
  int disk_counter = 1;

  const Colours& colours() const { return configuration.colours; }
  FileEntry& entry() const { return configuration.entries.at(index); }
  std::string name() const { return remove_blanks(entry().name); }
  // The first entry has no predecessor and gets an empty name. The name is used in the disk
  // prompt, and by run_entry to recognise a program that has just been installed.
  std::string previous_name() const {
    return index == 0 ? "" : remove_blanks(configuration.entries.at(index - 1).name);
  }
  std::string directory() const {
    return with_backslash(directory_of_entry(configuration, entry()));
  }
  std::string installed_path() const { return directory() + name(); }
};

/// For a failure of which nothing on the screen tells yet.
Failure reported(const Progress& progress, const std::string& reason) {
  show_row25_message(reason, progress.colours().message);
  return reason;
}

bool is_wanted(const Progress& progress) {
  // The `r_field` of a program holds its parameters, not a question, so a program is not asked
  // about. For other types an empty text means that the entry is installed without asking.
  if (progress.entry().type == EntryType::Program) return true;
  const std::string question =
      trim_right(expanded(progress.configuration, progress.entry().r_field));
  return question.empty() ||
         ask_yes_no(question, Answer::Yes, kQuestionRow, progress.colours().screen);
}

bool swap_to_entry_disk(Progress& progress) {
  beep(Beep::Alarm);
  // The counter goes up before the prompt, so the first swap asks for disk 2.
  return swap_disk_prompt(++progress.disk_counter, progress.previous_name(), progress.name(),
                          progress.colours());
}

Failure copy_entry(Progress& progress) {
  const std::string name = progress.name();
  const std::string source = on_source_drive(name);
  show_status(progress.colours(), " Loading ", name + " from drive " + kSourceDrive + "   ...");
  // The swap is asked for only when the file is not on the disk now in the drive. A refused prompt
  // ends the installation.
  if (!file_exists(source) && !swap_to_entry_disk(progress)) {
    return "Installation aborted while waiting for " + source;
  }
  // Going on would erase archives and pieces from the distribution itself.
  if (is_same_file(source, progress.installed_path())) {
    return reported(progress, "Cannot copy " + name + " onto itself");
  }
  const Status copied = copy_file(source, progress.installed_path());
  if (!copied) return reported(progress, "Cannot copy " + name + ": " + copied.reason());
  return std::nullopt;
}

Failure join_entry(Progress& progress) {
  const JoinResult result =
      join_split_file({.directory = progress.directory(), .source = std::string(kSourceRoot)},
                      progress.entry().name, progress.disk_counter, progress.colours());
  if (result == JoinResult::Joined) return std::nullopt;
  return "Cannot join " + progress.name() + ": error " + std::to_string(static_cast<int>(result));
}

Failure decompress_entry(const Progress& progress) {
  show_status(progress.colours(), " Decompressing ", "File " + progress.name());
  static_cast<void>(platform::make_runnable(progress.installed_path()));  // the start will tell
  const int result =
      run_captured(kOutputColumn, kOutputRow, progress.colours().screen, progress.installed_path());
  if (result == 0) return std::nullopt;
  // Any result but 0 stops the installation, but only one above 1 also puts the fatal message on
  // the screen.
  if (result > 1) {
    show_row25_message(" Fatal Error During Decompression. CONSULT YOUR SUPPLIER !!. ",
                       progress.colours().message);
  }
  return "Cannot decompress " + progress.name() + ": result " + std::to_string(result);
}

void erase_archive(const Progress& progress) {
  show_status(progress.colours(), "", " Erasing Archive File " + progress.name());
  // A failed removal is ignored, as a leftover archive does not make the installation fail.
  static_cast<void>(platform::remove_file(progress.installed_path()));
  clear_status(progress.colours());
}

Result<int> run_with_parameters(const std::string& program, const std::string& parameters) {
  platform::Command command{.program = program};
  // A batch file cannot be started by itself here, so the shell gets its host path as first
  // argument, and the parameters follow it.
  if (upper_case_text(split_path(program).extension) == ".BAT") {
    const Result<std::string> script = platform::host_path(program);
    if (!script) return script.status();
    command = {.program = std::string(kBatchShell), .arguments = {*script}};
  }
  // Parameters are divided at blanks, so "/A C:\VQ" arrives as two arguments. Each is converted
  // from the code page to UTF-8 for the child.
  for (const std::string_view parameter : platform::split(parameters, " ")) {
    command.arguments.push_back(platform::to_utf8(parameter));
  }
  return platform::run_child(command);
}

Failure run_entry(const Progress& progress) {
  const std::string name = progress.name();
  std::string program = on_source_drive(name);
  // A program normally runs from the source drive. When the entry before it has the same name,
  // that entry has already copied the file, so the installed one is started; "SETUP.EXE" as a
  // plain file and then as a program is such a pair.
  if (equal_ignoring_case(name, progress.previous_name())) {
    program = progress.installed_path();
    static_cast<void>(platform::make_runnable(program));  // the start will tell
  }
  const Result<int> exit_code =
      run_with_parameters(program, expanded(progress.configuration, progress.entry().r_field));

  // The program may have drawn over the screen, so it is rebuilt before the result is looked at.
  // Done later, this would wipe out a failure message.
  clear_screen_in(progress.colours().screen);
  show_title(progress.configuration);
  show_installing_line(progress.configuration);
  if (!exit_code) {
    return reported(progress, "Cannot run " + name + ": " + exit_code.status().reason());
  }
  if (*exit_code == 0) return std::nullopt;
  return reported(progress, name + " failed with exit code " + std::to_string(*exit_code));
}

Failure install_entry(Progress& progress) {
  // An entry that is declined or has no name counts as success, and the loop goes on to the next.
  if (!is_wanted(progress) || progress.name().empty()) return std::nullopt;
  // The change of directory comes first because archives are started without arguments, and so
  // unpack into the directory that is current.
  if (!change_directory_full(progress.directory())) {
    return reported(progress, "Cannot change to " + progress.directory());
  }

  const EntryType type = progress.entry().type;
  Failure failure;
  if (type != EntryType::Program) failure = copy_entry(progress);
  // Joining must come before the type is acted on: a split archive can be decompressed only once
  // its pieces are one file.
  if (!failure && is_split_control_name(progress.name())) failure = join_entry(progress);
  if (failure) return failure;

  if (type == EntryType::Archive) {
    failure = decompress_entry(progress);
    // The archive is erased whether or not it unpacked, and the failure is returned afterwards.
    // Entries that are neither archive nor program are finished after the copy and the join.
    erase_archive(progress);
  } else if (type == EntryType::Program) {
    failure = run_entry(progress);
  }
  return failure;
}

}  // namespace

Failure install_all_entries(Configuration& configuration) {
  const std::size_t count = count_config_list(configuration.entries);
  Progress progress{configuration};
  Failure failure;
  // A failure stops the loop before the next entry is touched; what earlier entries installed
  // stays in place.
  for (; progress.index < count && !failure; ++progress.index) failure = install_entry(progress);

  beep(Beep::Alarm);
  // An empty list would pass the loop without a failure, so it is turned into one here.
  if (count == 0) {
    failure = reported(progress, "No Executable Files to Copy - Installation Aborted");
  }
  if (failure) {
    await_acknowledgement_of_stop(configuration);
  } else {
    show_status(configuration.colours, "", "       All Files Successfully Installed   ");
    pause_unless_key(kSuccessPauseMs);
  }
  clear_status(configuration.colours);
  return failure;
}

}  // namespace install
