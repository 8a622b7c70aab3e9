/*
 * Shows a one-line note in a popup and holds it there for a fixed pause, or until a time limit or
 * a key ends the wait.
 */
#include "runtime/manual/note_box.h"

#include "runtime/dialogs/message_box.h"
#include "runtime/dialogs/popup.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr int kNoteMilliseconds = 500;

OwnedWindow open_note_box(std::string_view title, std::string_view text) {
  const int width = popup_width(title, text);
  OwnedWindow box = show_popup(title, centre_in_width(text, width), width);
  // Without a popup window, the text goes to the bottom row of the screen instead.
  if (!box) {
    write_window_text(centre_in_width(text, kWidestPopup), kKeepAttribute, 2, screen_rows(),
                      kWholeScreen);
  }
  return box;
}

}  // namespace

void show_note_box(std::string_view title, std::string_view text) {
  // The box needs a name: a temporary would be gone before the pause began.
  const OwnedWindow box = open_note_box(title, text);
  delay_ms(kNoteMilliseconds);
  flush_keys();
}

void show_note_box_and_wait(std::string_view title, std::string_view text, double seconds) {
  const OwnedWindow box = open_note_box(title, text);
  if (seconds > kShortestTimeLimit) {
    wait_seconds_or_key(seconds);
  } else {
    read_key();
  }
}

}  // namespace runtime
