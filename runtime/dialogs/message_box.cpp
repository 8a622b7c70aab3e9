#include "runtime/dialogs/message_box.h"

#include <string>

#include "platform/screen.h"
#include "runtime/dialogs/colours.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr int kBoxColumn = 2;
constexpr int kBoxWidth = 78;

/// Two rows below the cursor, or near the top when the cursor is near the bottom.
int box_row() {
  const int cursor_row = cursor_state().row;
  return (cursor_row <= screen_rows() - 5 ? cursor_row : 1) + 2;
}

/// Without a window the text goes straight to the bottom line of the screen.
OwnedWindow open_message_box(std::string_view title, std::string_view text) {
  const std::string line = centre_in_width(text, kBoxWidth).substr(0, kBoxWidth);
  OwnedWindow box = open_window({
      .area = {kBoxColumn, box_row(), kBoxWidth, 1},
      .colours = kMessageColours,
      .title = title.empty() ? "" : text_concat_list({" ", title, " "}),
  });
  if (box) {
    write_window_text(line, kMessageColours.fill, 1, 1, box);
    set_window_shown(true, box);
  } else {
    move_cursor(kBoxColumn, platform::kStandardRows);
    platform::write_console(line);
  }
  return box;
}

}  // namespace

void await_reading(double seconds) {
  // A playback has its key waiting, so no wait would send the box: it is sent here.
  platform::show_screen();
  if (seconds > kShortestTimeLimit) {
    wait_seconds_or_key(seconds);
  } else {
    wait_for_key();
  }
}

void show_message_box(std::string_view title, std::string_view text, double seconds) {
  const OwnedWindow box = open_message_box(title, text);
  if (box) await_reading(seconds);
}

void show_error_box(std::string_view text) {
  beep(Beep::Error);
  // The box stays until its key has been read, also when a playback gives that key.
  const OwnedWindow box = open_message_box("", text);
  if (box) await_reading(0);
  read_key();
}

}  // namespace runtime
