/*
 * Leads the user through an import: the data file is asked for once, then one foreign file after
 * another until Esc. Each round opens the chosen file and hands import_records() a Source that
 * reads from it through a callback. The rebuild notice follows only an import that returned true;
 * after any other the form simply comes back. A foreign file that cannot be opened or read ends
 * the program instead of returning to the form.
 */
#include "transfer/import/import.h"

#include <array>
#include <optional>
#include <string>

#include "platform/file.h"
#include "platform/override.h"
#include "platform/program.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/files.h"
#include "runtime/text/strings.h"
#include "transfer/import/run.h"
#include "transfer/shell/form.h"
#include "transfer/shell/screen_text.h"
#include "transfer/shell/shared_screens.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr Position kDefinitionNameAt{20, 7};

/// The fields of the Input Control window, which keep their values from one source to the next.
struct SourceChoice {
  std::string format;
  std::string name;
};

Verdict must_exist(std::string_view path, std::string_view complaint) {
  return file_exists(path) ? Verdict::pass() : Verdict::refuse(complaint);
}

Verdict check_destination(const std::string& path) {
  return must_exist(path, "PLEASE ENTER AN EXISTING DATAFILE NAME OR PRESS F1 TO ABORT");
}

Verdict check_format(std::string_view format) {
  const bool known = format == "S" || format == "B" || format == "D";
  return known ? Verdict::pass() : Verdict::refuse("PLEASE ENTER EITHER S, B, or D");
}

Verdict check_source(std::string_view name) {
  return must_exist(name, "FILE DOES NOT EXIST - PLEASE ENTER THE INPUT DATA FILENAME");
}

/// False after Esc.
bool ask_source(SourceChoice& choice) {
  const ShownScreen screen(Screen::InputControl);
  // The form edits the strings of `choice` through the `value` pointers, and the checks read the
  // same strings by reference, so both see the latest text.
  const std::array fields{
      FormField{
          .column = 60,
          .row = 8,
          .picture = "U",
          .value = &choice.format,
          .help = Help::InputFormat,
          .check = [&] { return check_format(choice.format); },
      },
      FormField{
          .column = 1,
          .row = 12,
          .picture = kTextFileNamePicture,
          .value = &choice.name,
          .help = Help::SourceFile,
          .check = [&] { return check_source(choice.name); },
      },
  };
  return edit_form(fields, screen) != Key::Esc;
}

// Never returns, so its callers can use the opened file or the count right after the test.
[[noreturn]] void fail_to_read(const std::string& path, const platform::Status& failure) {
  platform::fail_program("Cannot read " + path + ": " + failure.reason());
}

bool import_file(const HandOver& hand_over, const SourceChoice& choice) {
  const std::string path = remove_blanks(choice.name);
  platform::Result<platform::File> file = platform::File::open(path, platform::Access::Read);
  if (!file) fail_to_read(path, file.status());
  // The callback holds `file` by reference, so `source` must not outlive this function. Source
  // never learns of a read error, as a failed read does not come back.
  Source source{.read = [&](std::span<char> room) {
    const platform::Result<std::size_t> count = file->read(room);
    if (!count) fail_to_read(path, count.status());
    return *count;
  }};

  // Lives until the function returns, and so covers the whole import with its questions.
  const platform::Override no_saver(screen_saver().delay, 0);
  // The cast relies on check_format(), which passes only "S", "B" and "D", the values of
  // SourceFormat.
  return import_records(hand_over, static_cast<SourceFormat>(choice.format.front()), source);
}

void show_rebuild_notice(std::string_view definition_name) {
  const ShownScreen screen(Screen::RebuildNotice);
  write_text(definition_name, kDefinitionNameAt, screen);
  read_key();
}

}  // namespace

void run_import(const HandOver& hand_over) {
  const std::optional<std::string> name =
      ask_data_file_name(hand_over, Direction::Import, check_destination);
  if (!name) return;
  HandOver chosen = hand_over;
  chosen.file().name = *name;

  // Declared outside the loop, so that each later form opens with what was typed last.
  SourceChoice choice{.format = "B", .name = fit_to_width(chosen.path, kTextFileNameWidth)};
  while (ask_source(choice)) {
    if (import_file(chosen, choice)) show_rebuild_notice(chosen.definition_name);
  }
}

}  // namespace transfer
