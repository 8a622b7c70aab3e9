/*
 * Shows one line of text in a box sized to its title and text. The public functions differ in what
 * ends the box: a time, a key or one of a set of answers. Each box belongs to a local variable, so
 * it closes when the function returns.
 */
#include "contacts/screens/message_box.h"

#include "runtime/dialogs/message_box.h"
#include "runtime/dialogs/popup.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

std::string centred_line(std::string_view text, int width) {
  // Escaping comes last, since characters added by it would otherwise count towards the width and
  // shift or cut the text.
  return escape_text(fit_to_width(centre_in_width(text, width), width));
}

/// Without a window the text goes onto the bottom row.
OwnedWindow open_message_box(std::string_view title, std::string_view text) {
  const int width = popup_width(popup_title(title), text);
  OwnedWindow box = show_popup(title, centred_line(text, width), width);
  if (!box) {
    write_window_text(centred_line(text, kWidestPopup), kPopupText, 2, platform::kStandardRows,
                      kWholeScreen);
  }
  return box;
}

}  // namespace

void show_app_message_box(std::string_view title, std::string_view text, double seconds) {
  const OwnedWindow box = open_message_box(title, text);
  // Without a window there is no wait, and the caller goes on at once.
  if (box) await_reading(seconds);
}

void report_error(std::string_view text) {
  beep(Beep::Error);
  show_app_message_box("ERROR", text, kErrorSeconds);
}

void show_timed_app_message(std::string_view title, std::string_view text) {
  constexpr double kSeconds = 0.5;
  show_app_message_box(title, text, kSeconds);
  recentre_mouse_and_flush();
}

Key ask_in_message_box(std::string_view title, std::string_view text, std::string_view answers) {
  const OwnedWindow box = open_message_box(title, text);
  for (;;) {
    const Key key = read_upper_case_key();
    // The key arrives as a capital, so `answers` must hold capitals: with "YN", a typed "y" comes
    // back as "Y".
    if (key == Key::Esc || answers.find(key_character(key)) != std::string_view::npos) return key;
  }
}

}  // namespace contacts
