/*
 * Shows errors in two forms: a one-line window that may stay up while the user goes on typing, and
 * a box for a file that is of no use. The program has a single error window, kept in its state, so
 * a new line replaces the last one and close_error_line needs no handle.
 */
#include "transfer/shell/messages.h"

#include <algorithm>
#include <string>

#include "platform/state.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "transfer/shell/colours.h"
#include "transfer/shell/screen_text.h"
#include "utility_runtime/keystrokes.h"
#include "utility_runtime/message_file.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr int kErrorRow = 2;
constexpr WindowColours kErrorColours{on(White, Red), on(White, Red), kShadow};

struct ErrorLine {
  OwnedWindow window;
};

OwnedWindow& error_window() { return platform::program_state<ErrorLine>().window; }

}  // namespace

void show_error_line(std::string_view text, ErrorWait wait) {
  beep(Beep::Error);
  close_error_line();

  // Cut to the screen's width, since the window is as wide as its text.
  text = text.substr(0, screen_columns());
  const int width = static_cast<int>(text.size());
  OwnedWindow& window = error_window();
  // Centres the window: on 80 columns a text of 60 starts at column 10. A text of 80 would give 0
  // and is moved to column 1.
  window = open_window({.area = {std::max((screen_columns() - width) / 2, 1), kErrorRow, width, 1},
                        .colours = kErrorColours,
                        .title = " ERROR "});
  // Without a window there is nothing to read, so the beep is all the user gets and no key is
  // awaited.
  if (!window) return;
  write_text(text, {1, 1}, window, colours().error_text);
  set_window_shown(true, window);

  if (wait == ErrorWait::None || utility_runtime::playback_running()) return;
  // Flushes first, so that a key typed ahead does not end the wait before the line has been read.
  recentre_mouse_and_flush();
  wait_for_key();
  close_error_line();
}

void show_error_line(Message message, std::string_view argument, ErrorWait wait) {
  show_error_line(utility_runtime::error_message_text(static_cast<int>(message), argument), wait);
}

void close_error_line() { close_window(error_window()); }

void report_bad_file(std::string_view name, platform::Status status) {
  const std::string problem = status          ? " is damaged"
                              : status.in_use ? " is in use by another program"
                                              : ": " + status.reason();
  show_error_box(text_concat_list({escape_text(name), problem, " - Press any key to Continue"}));
}

}  // namespace transfer
