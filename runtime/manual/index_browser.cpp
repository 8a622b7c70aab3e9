/*
 * Lets the user walk through the manual's index or search it by typing, and returns the page
 * chosen. `run_index_browser` lays out all screens once, then draws, highlights and reads a key in
 * a loop. Each key goes to `edit_search` first; what that refuses ends the search and either
 * leaves the browser or goes to `moved`. The position is held as indexes of screen, entry and
 * reference into that layout.
 */
#include "runtime/manual/index_browser.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "runtime/input/keyboard.h"
#include "runtime/manual/manual.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

using Screens = std::vector<IndexScreen>;

constexpr Attribute kLetterHeading = on(LightCyan, LightGrey);

/// Null on a screen without page numbers.
const PageReference* selected_reference(const Screens& screens, IndexSelection at) {
  const std::vector<IndexTopic>& entries = screens[at.screen].entries;
  // Each entry needs at least one reference, as the index is not checked.
  return entries.empty() ? nullptr : &entries[at.entry].references[at.reference];
}

/// The first entry that is not below the text, or else the last.
IndexSelection find_entry(const Screens& screens, std::string_view text) {
  IndexSelection found;
  for (int screen = 0; screen < std::ssize(screens); ++screen) {
    for (int entry = 0; entry < std::ssize(screens[screen].entries); ++entry) {
      // Set before the test, so that the last entry remains when none matches. With "ALARM" and
      // "CLOCK", "B" finds "CLOCK", and so does "Z". The entries must be in ascending order.
      found = {screen, entry};
      if (screens[screen].entries[entry].text >= text) return found;
    }
  }
  return found;
}

/// The entry that Tab goes to: from the right column the next one below the same row of the left,
/// and from the left column the last one above the same row of the right.
int entry_across(const std::vector<IndexTopic>& entries, const IndexTopic& from) {
  // Relies on the left column's entries coming before the right's. With left rows 1, 4, 7 and
  // right rows 2, 5, the right row 2 leads to the left row 4, and the left row 4 to the right row
  // 2. If nothing qualifies, Tab goes from the left to its last entry and from the right to its
  // first.
  const auto beyond = std::find_if(entries.begin(), entries.end(), [&](const IndexTopic& entry) {
    if (from.in_right_column) return entry.in_right_column || entry.row > from.row;
    return entry.in_right_column && entry.row >= from.row;
  });
  return static_cast<int>(beyond - entries.begin()) - (from.in_right_column ? 0 : 1);
}

IndexSelection moved(const Screens& screens, IndexSelection at, Key key) {
  // Paging is handled before the test for entries, so that a screen without any can be left again.
  if (key == Key::PgUp && at.screen > 0) return {at.screen - 1};
  if (key == Key::PgDn && at.screen + 1 < std::ssize(screens)) return {at.screen + 1};

  const std::vector<IndexTopic>& entries = screens[at.screen].entries;
  if (entries.empty()) return at;
  const IndexTopic& entry = entries[at.entry];
  // The reference is not carried over, since the new entry may have fewer of them.
  if (key == Key::Up && at.entry > 0) return {at.screen, at.entry - 1};
  if (key == Key::Down && at.entry + 1 < std::ssize(entries)) return {at.screen, at.entry + 1};
  if (key == Key::Tab) return {at.screen, entry_across(entries, entry)};
  if (key == Key::Left && at.reference > 0) --at.reference;
  if (key == Key::Right && at.reference + 1 < std::ssize(entry.references)) ++at.reference;
  return at;
}

/// False, and no change, for a key that is neither a letter, a digit nor Backspace.
bool edit_search(Key key, std::string& search) {
  const char typed = key_character(key);
  if (key == Key::Backspace) {
    if (!search.empty()) search.pop_back();
  } else if (is_digit(typed) || lower_case_char(typed) != typed) {
    // A letter beyond the longest search is dropped but still counts as handled, so the search
    // stays open.
    if (search.size() < manual_profile().longest_search) search += typed;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void show_index_screen(const ViewerWindows& windows, const IndexScreen& screen) {
  const int width = windows.page->area.width / 2;
  const auto write = [&](const std::vector<IndexRow>& rows, int column, int row) {
    // Rows past the end are written as empty ones, which wipes what the previous screen left
    // there.
    const IndexRow shown = row < std::ssize(rows) ? rows[row] : IndexRow{};
    write_manual_line(windows, shown.text, shown.heading ? kLetterHeading : kListingText, column,
                      row + 1, width);
  };
  for (int row = 0; row < windows.page->area.height; ++row) {
    write(screen.left, 1, row);
    write(screen.right, width + 1, row);
  }
  refresh_window(windows.page);
}

int run_index_browser(const ViewerWindows& windows, const Manual& manual, IndexSelection& selection,
                      std::string search, int current_page) {
  const Area& area = windows.page->area;
  const Screens screens = lay_out_index(manual, area.height, area.width);
  // `selection` is used unchecked, so it must fit the layout of this manual in a window of this
  // size.
  for (IndexSelection at = selection;;) {
    // A search passed in by the caller is thus applied before the first key is read.
    if (!search.empty()) at = find_entry(screens, search);
    show_index_screen(windows, screens[at.screen]);
    const PageReference* reference = selected_reference(screens, at);
    // Comes after the drawing, which would otherwise paint over the highlight.
    if (reference != nullptr) {
      fill_window_attr(reference->width, kListingSelection, reference->column, reference->row,
                       windows.page);
    }

    const Key key = read_upper_case_key();
    if (edit_search(key, search)) {
      show_viewer_message(windows, "Search For\"" + search + "\" ");
      continue;
    }
    // `at` stays on the entry found, and the key that ended the search moves on from there.
    search.clear();
    show_viewer_message(windows, "");
    if (key == Key::Esc) return current_page;
    if (key == Key::Enter) {
      // Only Enter hands the position back; Esc leaves the caller's selection as it was.
      selection = at;
      return reference != nullptr ? reference->page : 0;
    }
    at = moved(screens, at, key);
  }
}

}  // namespace runtime
