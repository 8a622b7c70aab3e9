/*
 * Keeps the program's one set of colours and moves it to and from XFERO.DEF, which has one byte
 * for each colour. Reading and writing both walk kStoredOrder, so the two directions agree on
 * which byte belongs to which colour.
 */
#include "transfer/shell/colours.h"

#include <array>
#include <string>

#include "platform/file.h"
#include "platform/state.h"
#include "runtime/system/own_program.h"

namespace transfer {
namespace {

// The place in this list is the offset in the file: error_text is byte 0 and help_frame is byte
// 12. A change of order would give the colours in existing files to the wrong members.
constexpr std::array kStoredOrder{
    &Colours::error_text,   &Colours::status_lines,   &Colours::screen_text,
    &Colours::screen_frame, &Colours::key_line_keys,  &Colours::key_line_text,
    &Colours::menu_fill,    &Colours::menu_frame,     &Colours::hot_keys,
    &Colours::menu_items,   &Colours::menu_highlight, &Colours::help_text,
    &Colours::help_frame,
};

std::string colour_file_path() { return runtime::find_own_program_name().directory + "XFERO.DEF"; }

}  // namespace

Colours& colours() { return platform::program_state<Colours>(); }

void default_colours() { colours() = {}; }

void read_colour_file() {
  default_colours();
  const platform::Result<std::string> bytes = platform::read_file(colour_file_path());
  // A file of fewer than 13 bytes is refused whole, not applied in part, and the defaults set
  // above remain. Bytes after the thirteenth are ignored.
  if (!bytes || bytes->size() < kStoredOrder.size()) return;
  for (std::size_t slot = 0; slot < kStoredOrder.size(); ++slot) {
    colours().*kStoredOrder[slot] = (*bytes)[slot];
  }
}

void write_colour_file() {
  std::string bytes;
  for (const auto slot : kStoredOrder) bytes += static_cast<char>(colours().*slot);
  // A file that holds these bytes already is left as it is, which spares the disk two syncs.
  const std::string path = colour_file_path();
  if (const platform::Result<std::string> old = platform::read_file(path); old && *old == bytes) {
    return;
  }
  static_cast<void>(platform::replace_file(path, bytes));
}

}  // namespace transfer
