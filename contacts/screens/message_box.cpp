#include "contacts/screens/message_box.h"

#include <algorithm>

#include "contacts/screens/popup.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

constexpr int kWidestBox = 78;
constexpr int kMiddleColumn = 41;
constexpr int kMargins = 4;
constexpr double kShortestTime = 0.01;

std::string centred_line(std::string_view text, int width) {
  return escape_text(fit_to_width(centre_in_width(text, width), width));
}

/// Without a window the text goes onto the bottom row.
OwnedWindow open_message_box(std::string_view title, std::string_view text) {
  const std::string heading = popup_title(title);
  const int longest = static_cast<int>(std::max(heading.size(), text.size()));
  const int width = std::min(longest + kMargins, kWidestBox);
  OwnedWindow box = open_window({.area = {kMiddleColumn - width / 2, kPopupRow, width, 1},
                                 .colours = kPopupColours,
                                 .frame = kDoubleFrame,
                                 .title = heading});
  if (!box) {
    write_window_text(centred_line(text, kWidestBox), kPopupText, 2, platform::kStandardRows,
                      kWholeScreen);
    return box;
  }
  write_window_text(centred_line(text, width), kPopupText, 1, 1, box);
  for (const int column : {1, width}) write_window_text(" ", kPopupFrame, column, 1, box);
  set_window_shown(true, box);
  return box;
}

}  // namespace

void show_app_message_box(std::string_view title, std::string_view text, double seconds) {
  const OwnedWindow box = open_message_box(title, text);
  if (!box) return;
  if (seconds > kShortestTime) {
    wait_seconds_or_key(seconds);
  } else {
    wait_for_key();
  }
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
    if (key == Key::Esc || answers.find(key_character(key)) != std::string_view::npos) return key;
  }
}

}  // namespace contacts
