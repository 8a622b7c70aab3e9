/*
 * Opens one-line pop-ups with a shared look, centred on a fixed column. `popup_width` gives a
 * capped width for a title and text, and `show_popup` takes its width as given.
 */
#include "runtime/dialogs/popup.h"

#include <algorithm>

#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

// A width of 78 starts in column 41 - 39 = 2.
constexpr int kMiddleColumn = 41;
constexpr int kMargins = 4;

}  // namespace

std::string popup_title(std::string_view title) {
  return title.empty() ? "" : U'▌'_pc + std::string(title) + U'▐'_pc;
}

int popup_width(std::string_view title, std::string_view text) {
  const int longest = static_cast<int>(std::max(title.size(), text.size()));
  // A longest text of 20 gives 24, and one of 90 gives 78.
  return std::min(longest + kMargins, kWidestPopup);
}

OwnedWindow show_popup(std::string_view title, std::string_view line, int width) {
  OwnedWindow box = open_window({.area = {kMiddleColumn - width / 2, kPopupRow, width, 1},
                                 .colours = kPopupColours,
                                 .frame = kDoubleFrame,
                                 .title = popup_title(title)});
  if (!box) return box;
  write_window_text(line, kPopupText, 1, 1, box);
  // These cells cover the first and last of the line, so its text has to keep clear of them.
  for (const int end : {1, width}) write_window_text(" ", kPopupFrame, end, 1, box);
  set_window_shown(true, box);
  return box;
}

}  // namespace runtime
