#include "runtime/manual/note_box.h"

#include <algorithm>
#include <string>

#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr WindowColours kNoteColours{on(White, Black), on(Black, Green), kShadow};
constexpr int kWidest = 78;
constexpr int kMiddleColumn = 41;
constexpr int kNoteRow = 12;
constexpr int kNoteMilliseconds = 500;
constexpr double kNoTimeLimit = 0.01;

OwnedWindow open_note_box(std::string_view title, std::string_view text) {
  const int width = std::min(static_cast<int>(std::max(title.size(), text.size())) + 4, kWidest);
  OwnedWindow box =
      open_window({.area = {kMiddleColumn - width / 2, kNoteRow, width, 1},
                   .colours = kNoteColours,
                   .frame = kDoubleFrame,
                   .title = title.empty() ? "" : U'▌'_pc + std::string(title) + U'▐'_pc});
  if (box == nullptr) {
    write_window_text(centre_in_width(text, kWidest), kKeepAttribute, 2, screen_rows(),
                      kWholeScreen);
    return box;
  }
  write_window_text(centre_in_width(text, width), kNoteColours.fill, 1, 1, box);
  for (const int end : {1, width}) write_window_text(" ", kNoteColours.frame, end, 1, box);
  set_window_shown(true, box);
  return box;
}

}  // namespace

void show_note_box(std::string_view title, std::string_view text) {
  const OwnedWindow box = open_note_box(title, text);
  delay_ms(kNoteMilliseconds);
  flush_keys();
}

void show_note_box_and_wait(std::string_view title, std::string_view text, double seconds) {
  const OwnedWindow box = open_note_box(title, text);
  if (seconds > kNoTimeLimit) {
    wait_seconds_or_key(seconds);
  } else {
    read_key();
  }
}

}  // namespace runtime
