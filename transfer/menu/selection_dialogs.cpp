/*
 * Runs the dialogs that change the program's one selection: the definition, the data file, the
 * directory and the options file. Typed answers come through ask, and the functions of
 * transfer/shell/selection.h then carry them out. Choosing a definition clears the data file, so
 * the two choosing dialogs copy the selection first and put it back when the user leaves the list
 * of files without a choice.
 */
#include "transfer/menu/selection_dialogs.h"

#include <optional>
#include <string>

#include "runtime/dialogs/file_picker.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/system/files.h"
#include "runtime/system/paths.h"
#include "runtime/text/strings.h"
#include "transfer/menu/available_files.h"
#include "transfer/shell/colours.h"
#include "transfer/shell/messages.h"
#include "transfer/shell/selection.h"

namespace transfer {
namespace {

using namespace runtime;

/// The answer without its blanks. A validator may leave its reason on the error line.
std::optional<std::string> ask(const Question& question) {
  const Answer answer = input_box(question);
  // Validators show their reason without waiting for a key, so it may still stand when the box
  // ends, by an answer or by Esc.
  close_error_line();
  // Nothing means that the user gave up. An answer of blanks alone is an empty string instead, and
  // callers tell the two apart.
  if (answer.cancelled()) return std::nullopt;
  return remove_blanks(answer.value);
}

bool accept_directory(std::string_view path) {
  const bool exists = !normalise_path(path).empty();
  if (!exists) show_error_line(Message::NoSuchDirectory, "", ErrorWait::None);
  return exists;
}

bool accept_existing_file(std::string_view name) {
  const bool exists = file_exists(name);
  if (!exists) show_error_line(Message::NotFound, "File", ErrorWait::None);
  return exists;
}

// The validator sees the answer before ask has taken out its blanks, so it takes them out itself
// and judges the name that will be written.
bool accept_place_for_options(std::string_view name) {
  const bool will_do = can_save_options_as(remove_blanks(name));
  if (!will_do) {
    show_error_line("The path is not a lasting one - please save the options in that directory",
                    ErrorWait::None);
  }
  return will_do;
}

std::optional<std::string> ask_file_name(const Validator& validator) {
  return ask({.prompt = " Filename ",
              .picture = "64U",
              .default_value = join_selection_path(kOptionsFileName),
              .validator = validator});
}

/// The path of a summary file; empty when the user gave up.
std::string ask_summary_path() {
  const std::optional<std::string> name = ask({.prompt = "Enter Definition Name", .picture = "8U"});
  if (!name) return "";
  const std::string typed = join_selection_path(text_concat_list({*name, kSummaryExtension}));
  // An empty name, or one without a summary file in the selected directory, goes on to the picker
  // instead of being an error.
  if (!name->empty() && file_exists(typed)) return qualify_path(typed);
  return pick_file({.mask = join_selection_path("*.DD1"),
                    .colour = colours().screen_text,
                    .help_colour = colours().help_text});
}

// Returns a copy, because selection() refers to the live selection, which the next select_path
// overwrites.
Selection undo_copy() { return selection(); }

bool choose_available_file() {
  const std::optional<int> number = pick_available_file();
  if (number) select_data_file(*number);
  return number.has_value();
}

}  // namespace

void choose_definition() {
  const PathParts summary = split_path(ask_summary_path());
  // An empty path has no name part, so giving up ends here, before the selection is touched.
  if (summary.name.empty()) return;

  const Selection before = undo_copy();
  // The directory comes first, because select_definition looks for the summary file in the
  // selected one.
  select_path(summary.directory);
  if (!select_definition(summary.name) || !choose_available_file()) restore_selection(before);
}

void choose_data_file() {
  const Selection before = undo_copy();
  if (before.definition_name.empty() || before.file_number < 1) return choose_definition();
  // Reading the definition again also clears the data file. If that read fails, nothing is
  // restored, since restore_selection would only read the same file once more; the directory alone
  // stays selected.
  if (select_definition(before.definition_name) && !choose_available_file()) {
    restore_selection(before);
  }
}

void set_drive_path() {
  const std::optional<std::string> typed = ask({.prompt = " Set Drive/Path ",
                                                .picture = "52U",
                                                .default_value = selection().path,
                                                .validator = accept_directory});
  if (!typed) return;
  const std::string path = normalise_path(*typed);
  // The same directory again changes nothing, so the definition and the data file stay selected.
  if (remove_blanks(path) == remove_blanks(selection().path)) return;
  select_path(path);
  read_options_in_path();
}

void save_options() {
  const std::optional<std::string> name = ask_file_name(accept_place_for_options);
  if (name && !write_options_file(*name)) show_error_line(Message::CannotCreate, kOptionsFileName);
}

void load_options() {
  // Selecting the current path again keeps the directory and clears all else.
  select_path(selection().path);
  const std::optional<std::string> name = ask_file_name(accept_existing_file);
  if (!name) return;
  // A file that was read but has the wrong layout counts as a success here, as read_options_file
  // has shown its own message by then.
  if (const platform::Status read = read_options_file(*name); !read) {
    report_bad_file(name->substr(split_path(*name).directory.size()), read);
  }
}

}  // namespace transfer
