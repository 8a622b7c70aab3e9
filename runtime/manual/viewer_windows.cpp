/*
 * Opens the manual's two windows and writes into them: coded lines into the page window, and a
 * status row above a row of key help into the other. Messages and the status line share the same
 * row, so each replaces the other.
 */
#include "runtime/manual/viewer_windows.h"

#include "runtime/manual/layout.h"
#include "runtime/manual/manual.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr Attribute kStatusLine = on(Yellow, Blue);
constexpr Attribute kKeyHelp = on(LightRed, Blue);
constexpr int kStatusRow = 1;
constexpr int kKeyHelpRow = 2;

/// Its bottom corners join the frame of the status window.
constexpr Frame kPageFrame{"─┐│┤─├│┌"_pc};

std::string place_text(std::string_view unit, int number, int count) {
  return std::string(unit) + long_to_text(number, 4) + ", [" + std::to_string(count) + "]";
}

// Empty when the whole page is in view. The text begins and ends with a blank, and an arrow takes
// the place of the outer one on each side where the page goes on.
std::string more_text_hint(MoreText more) {
  if (!more.above && !more.below) return {};
  std::string hint = "  More Text On This Page  ";
  if (more.above) hint.front() = U'↑'_pc;
  if (more.below) hint.back() = U'↓'_pc;
  return hint;
}

}  // namespace

ViewerWindows open_viewer_windows(std::string_view title) {
  const int width = screen_columns() - 2;
  // On a screen of 80 by 25 the page has rows 2 to 21 and the status window rows 23 and 24. Row 22
  // between them holds the border that they share, so a change to one height must be matched in
  // the other.
  ViewerWindows windows{
      .status = open_window({.area = {2, screen_rows() - 2, width, 2},
                             .colours = {kManualText, kManualText, kShadow}}),
      .page = open_window({.area = {2, 2, width, screen_rows() - 5},
                           .colours = {kManualText},
                           .frame = kPageFrame,
                           .title = title}),
  };
  // If either window is missing, neither is shown, and the caller has to check `is_open()` before
  // writing.
  if (windows.is_open()) {
    set_window_shown(true, windows.status);
    set_window_shown(true, windows.page);
  }
  return windows;
}

void write_manual_line(const ViewerWindows& windows, const std::string& text, Attribute attribute,
                       int column, int row, int width) {
  // While the window counts as hidden, a long line cannot spill over its frame.
  windows.page->shown = false;
  write_window_text(pad_coded_text(text, width), attribute, column, row, windows.page);
  windows.page->shown = true;
}

void show_manual_status_line(const ViewerWindows& windows, const Manual& manual, int page,
                             MoreText more) {
  const int width = windows.status->area.width;
  const auto write = [&](std::string_view text, int column) {
    write_window_text(text, kStatusLine, column, kStatusRow, windows.status);
  };
  const std::string page_text = place_text("Page", page, manual.page_count());
  // Goes first because it fills the whole row: it wipes the old status or message, and the chapter
  // and page are then written over its ends.
  write(centre_in_width(more_text_hint(more), width), 1);
  write(place_text("Chapter", chapter_of_page(manual, page), manual.chapter_count()), 2);
  // Ends one column short of the edge: 14 characters in a width of 78 take columns 64 to 77.
  write(page_text, width - static_cast<int>(page_text.size()));
}

void show_viewer_message(const ViewerWindows& windows, std::string_view text) {
  // One less than the width, because the text starts in column 2.
  write_window_text(fit_to_width(text, windows.status->area.width - 1), kStatusLine, 2, kStatusRow,
                    windows.status);
}

void show_key_help(const ViewerWindows& windows, std::string_view keys) {
  write_window_text(centre_in_width(keys, windows.status->area.width), kKeyHelp, 1, kKeyHelpRow,
                    windows.status);
}

}  // namespace runtime
