/*
 * Keeps the program's one selection and reads and writes it as an options file. The steps build on
 * each other: select_path clears everything but the directory, select_definition reads a summary
 * from that directory and clears the data file, and select_data_file looks its number up in the
 * definition just read. They must therefore be called in that order. At the start the selection
 * comes from the command line, or from the options file in the selected directory if no definition
 * was named there.
 */
#include "transfer/shell/selection.h"

#include <utility>

#include "platform/directory.h"
#include "platform/file.h"
#include "platform/paths.h"
#include "platform/state.h"
#include "runtime/database/engine.h"
#include "runtime/system/arguments.h"
#include "runtime/system/files.h"
#include "runtime/system/paths.h"
#include "runtime/text/bytes.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "transfer/shell/messages.h"

namespace transfer {
namespace {

using namespace runtime;

/// In an options file: the directory in which that file lies.
constexpr std::string_view kOwnDirectory = ".\\";

// The definition is the parsed summary of names.definition_name. The two are replaced together,
// and with an empty name the definition is a default one.
struct Selected {
  Selection names;
  Definition definition;
};

Selected& selected() { return platform::program_state<Selected>(); }

std::optional<Definition> read_definition_summary(std::string_view name) {
  const std::string file_name = text_concat_list({name, kSummaryExtension});
  const platform::Result<std::string> bytes = platform::read_file(join_selection_path(file_name));
  // A missing summary gives nothing without a message. Any other failure is reported here, so
  // callers need not do it.
  if (is_missing(bytes.status())) return std::nullopt;
  std::optional<Definition> definition = bytes ? parse_definition(*bytes) : std::nullopt;
  if (!definition) report_bad_file(file_name, bytes.status());
  return definition;
}

/// Whether a full path fits into an options file and means the same directory in the next run.
bool is_lasting(std::string_view path) {
  // The path must not be empty, because its first character is taken as the drive.
  return std::ssize(path) <= kPathWidth && !platform::is_spare_drive(path.front());
}

std::string directory_holding(std::string_view file) {
  return split_path(platform::full_path(file)).directory;
}

/// Empty when it is no more, or may have been another one when the path was saved.
std::string saved_directory(std::string_view saved_path, std::string_view options_file) {
  // The marker stands for wherever the options file lies now, so it still holds when the directory
  // is reached by another path than at the time of saving.
  if (saved_path == kOwnDirectory) return directory_holding(options_file);
  const std::string path = normalise_path(saved_path);
  return !path.empty() && is_lasting(path) ? path : "";
}

/// The data file is found by its number alone, so that the name shown is that of the file used.
void take_saved(const Selection& saved, std::string_view options_file) {
  const std::string path = saved_directory(saved.path, options_file);
  // If the saved directory is of no use, the current one stays, and the saved definition is looked
  // for there.
  select_path(path.empty() ? selection().path : path);
  if (!select_definition(saved.definition_name)) return;
  // Without its data file the definition stays selected, with no file chosen.
  if (!file_exists(join_selection_path(saved.data_file_name))) return;

  const bool is_defined =
      saved.file_number >= 1 && saved.file_number <= std::ssize(selected_definition().files);
  // A number the definition does not have falls back to the first file: 5 with three files gives
  // 1.
  select_data_file(is_defined ? saved.file_number : 1);
}

void select_from_argument(const std::string& argument) {
  // The argument is tried as a directory first and then as a definition without its extension. One
  // that is neither leaves the selection as it was.
  if (const std::string directory = normalise_path(argument); !directory.empty()) {
    select_path(directory);
    return;
  }
  const std::string summary = qualify_path(text_concat_list({argument, kSummaryExtension}));
  if (!file_exists(summary)) return;
  const PathParts parts = split_path(summary);
  select_path(parts.directory);
  if (select_definition(parts.name)) select_data_file(1);
}

}  // namespace

std::optional<Selection> parse_options(std::string_view bytes) {
  ByteReader reader(bytes);
  Selection saved;
  // Each text takes its full width plus one byte for its length. The order and the widths here
  // must stay the same as in options_bytes.
  saved.path = trim(reader.counted_text(kPathWidth + 1));
  saved.definition_name = trim(reader.counted_text(kDefinitionNameWidth + 1));
  saved.data_file_name = trim(reader.counted_text(kDataFileNameWidth + 1));
  saved.file_number = reader.i16();
  // One test after the last read covers a file that ended too early at any point above.
  if (!reader.ok()) return std::nullopt;
  return saved;
}

std::string options_bytes(const Selection& selection) {
  ByteWriter writer;
  // Pads to the full width, which trim undoes on reading. A longer path would not fit, and
  // write_options_file puts the short marker in its place beforehand.
  writer.counted_text(fit_to_width(selection.path, kPathWidth));
  writer.counted_text(fit_to_width(selection.definition_name, kDefinitionNameWidth));
  writer.counted_text(fit_to_width(selection.data_file_name, kDataFileNameWidth));
  writer.u16(selection.file_number);
  return writer.written();
}

const Selection& selection() { return selected().names; }

const Definition& selected_definition() { return selected().definition; }

void init_shell_unit() {
  // Comes first, so that a directory is selected even when there is no argument or it is of no
  // use.
  default_selection();
  if (argument_count() > 1) select_from_argument(argument(1));
  if (selection().definition_name.empty()) read_options_in_path();
}

void default_selection() { select_path(current_directory_of_drive().value_or("\\")); }

void select_path(std::string_view directory) {
  // The new value is complete before the old one is replaced, so the argument may be a view of the
  // current path, as in select_path(selection().path).
  selected() = {.names{.path = with_backslash(directory)}};
}

bool select_definition(std::string_view name) {
  // Made before select_path runs, since the name passed in may be a view of the very selection
  // that it clears.
  std::string capitals = upper_case_text(name);
  // Clears the old definition before the tests, so each failure below leaves just the directory
  // selected.
  select_path(selection().path);
  // A name that carries a directory is refused, because the summary is read from the selected
  // directory only.
  if (capitals.empty() || !split_path(capitals).directory.empty()) return false;
  std::optional<Definition> definition = read_definition_summary(capitals);
  if (!definition) return false;

  // Import and export rely on the engine having the key form of the selected definition. It is set
  // only after a successful read; a failed one leaves the earlier form.
  engine().key_form =
      definition->form == StringForm::Counted ? KeyForm::Counted : KeyForm::ZeroTerminated;
  selected().names.definition_name = std::move(capitals);
  selected().definition = std::move(*definition);
  return true;
}

void select_data_file(int number) {
  const std::vector<FileDefinition>& files = selected_definition().files;
  const bool is_defined = number >= 1 && number <= std::ssize(files);
  Selection& names = selected().names;
  // File numbers count from 1 and the vector from 0, so number 2 is files[1]. A number outside the
  // definition gives 0 and an empty name, which means no data file.
  names.file_number = is_defined ? number : 0;
  names.data_file_name = is_defined ? plain_file_name(files[number - 1].name) : "";
}

// Reads the definition from disk again, which brings back its contents and the engine's key form
// as well. That is why a copy of the names alone is enough to undo a change.
void restore_selection(const Selection& earlier) {
  select_path(earlier.path);
  if (!select_definition(earlier.definition_name)) return;
  // Keeps the number of a selection that had no data file name. With a name, the next line checks
  // the number against the definition just read.
  selected().names.file_number = earlier.file_number;
  if (!earlier.data_file_name.empty()) select_data_file(earlier.file_number);
}

std::string join_selection_path(std::string_view name) {
  return selection().path + remove_blanks(name);
}

std::string normalise_path(std::string_view path) { return directory_of(trim(path)); }

platform::Status read_options_file(std::string_view name) {
  const platform::Result<std::string> bytes = platform::read_file(name);
  if (!bytes) return bytes.status();
  if (const std::optional<Selection> saved = parse_options(*bytes)) {
    take_saved(*saved, name);
  } else {
    // Starts again from the current directory. The message is shown here and the status returned
    // is a success, so the caller does not report the file a second time.
    default_selection();
    show_error_line("Incompatible XFERO.OPT !!  Please Delete It");
  }
  return {};
}

void read_options_in_path() {
  // A directory need not have an options file, so a failed read is ignored and the selection stays
  // as it was.
  static_cast<void>(read_options_file(join_selection_path(kOptionsFileName)));
}

bool can_save_options_as(std::string_view name) {
  const std::string& path = selection().path;
  // A path that does not last can still be saved if the options file goes into that same
  // directory, because the marker for its own directory is then stored instead.
  return is_lasting(path) || platform::same_file(directory_holding(name), path);
}

platform::Status write_options_file(std::string_view name) {
  Selection saved = selection();
  // Changes the copy only; the running program goes on with the full path.
  if (!is_lasting(saved.path)) saved.path = kOwnDirectory;

  platform::Result<platform::File> file = platform::File::create(name);
  if (!file) return file.status();
  const platform::Status written = file->write(options_bytes(saved));
  // Closing can fail as well, so its status counts as part of the writing.
  return written ? file->close() : written;
}

// Everything is copied, so the receiver may change its block without touching the selection.
HandOver fill_hand_over_block() {
  const Selection& names = selection();
  return {names.path, names.definition_name, selected_definition(), names.file_number};
}

}  // namespace transfer
