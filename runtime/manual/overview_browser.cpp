/*
 * Lets the user move through the laid-out overview and returns the page of the chosen line. A loop
 * draws the screen, marks the line's page number, reads a key and works out the next position; the
 * caller's selection changes on Enter alone.
 */
#include "runtime/manual/overview_browser.h"

#include "runtime/input/keyboard.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr int kPageFieldWidth = 4;

int page_at(const OverviewScreen& screen, int row) {
  return row < std::ssize(screen) ? screen[row].page : 0;
}

// The search stops at row 1, since row 0 is the answer when nothing is found. Rows with page 0,
// such as the gap before a chapter, are passed over.
int row_above(const OverviewScreen& screen, int row) {
  for (int above = row - 1; above > 0; --above) {
    if (page_at(screen, above) > 0) return above;
  }
  return 0;
}

int row_below(const OverviewScreen& screen, int row) {
  for (int below = row + 1; below < std::ssize(screen); ++below) {
    if (page_at(screen, below) > 0) return below;
  }
  return row;
}

OverviewSelection moved(const std::vector<OverviewScreen>& screens, OverviewSelection at, Key key) {
  if (key == Key::Up) return {at.screen, row_above(screens[at.screen], at.row)};
  if (key == Key::Down) return {at.screen, row_below(screens[at.screen], at.row)};
  // The row is left out, so a new screen starts at row 0.
  if (key == Key::PgUp && at.screen > 0) return {at.screen - 1};
  if (key == Key::PgDn && at.screen + 1 < std::ssize(screens)) return {at.screen + 1};
  return at;
}

}  // namespace

void show_overview_screen(const ViewerWindows& windows, const OverviewScreen& screen) {
  const Area& area = windows.page->area;
  for (int row = 0; row < area.height; ++row) {
    const std::string text = row < std::ssize(screen) ? screen[row].text : "";
    // Rows past the end are written as blanks, so nothing of the previous screen stays.
    write_manual_line(windows, text, kListingText, 1, row + 1, area.width);
  }
  refresh_window(windows.page);
}

int run_overview_browser(const ViewerWindows& windows, const Manual& manual,
                         OverviewSelection& selection, int current_page) {
  const Area& area = windows.page->area;
  const std::vector<OverviewScreen> screens = lay_out_overview(manual, area.height, area.width);
  // The position is used as an index, so it must suit the layout of this manual and window size.
  for (OverviewSelection at = selection;;) {
    show_overview_screen(windows, screens[at.screen]);
    // In a window 80 wide this marks columns 76 to 79; column 80 is the blank after the number.
    fill_window_attr(kPageFieldWidth, kListingSelection, area.width - kPageFieldWidth, at.row + 1,
                     windows.page);
    const Key key = read_key();
    if (key == Key::Esc) return current_page;
    if (key == Key::Enter) {
      selection = at;
      return page_at(screens[at.screen], at.row);
    }
    at = moved(screens, at, key);
  }
}

}  // namespace runtime
