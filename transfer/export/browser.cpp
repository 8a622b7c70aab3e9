/*
 * Lets the user leaf through the records that an export job selects. `browse_on_screen` opens the
 * window and has `collect_screen_page` search for the first page; `browse_pages` then draws, waits
 * for a key and lets `turn_page` move the walk and search again. One `Browser` holds the state
 * they share, with the places at which earlier pages began, so that the way back needs no search
 * for them. A page has to be collected before it is drawn, as the walk's position then decides
 * which arrows flash.
 */
#include "transfer/export/browser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/fields/settings.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "transfer/export/keys.h"
#include "transfer/export/table.h"
#include "transfer/shell/letter_question.h"
#include "transfer/shell/screen_text.h"

namespace transfer {
namespace {

using namespace runtime;

// The heading takes row 1, the top rule row 2, the records rows 3 to 23 and the bottom rule row
// 24.
constexpr std::size_t kRowsInPage = 21;
constexpr std::size_t kMostPages = 100;
constexpr std::size_t kMostColumns = 24;

constexpr int kWidth = kFullScreen.width;
constexpr int kTableColumn = 3;
constexpr int kHeaderRow = 1;
constexpr Position kNoDataAt{17, 12};

// The status row, from left to right.
constexpr int kStatusRow = kFullScreen.height;
constexpr int kStateColumn = 2;
constexpr int kMessageColumn = 13;
// The arrows of the hint in `draw_browse_background` stand in these four columns. The hint begins
// in column 14 and 8 characters precede its first arrow, which puts that one in column 22.
constexpr int kUpColumn = 22;
constexpr int kDownColumn = 24;
constexpr int kRightColumn = 26;
constexpr int kLeftColumn = 28;
constexpr int kFoundColumn = 30;
constexpr int kTriedColumn = 54;
constexpr int kAbortColumn = 63;
constexpr int kCountWidth = 4;

constexpr Attribute kAlert = on(LightRed, Black);
constexpr Attribute kFlashing = kAlert | kBlink;
constexpr Attribute kHint = on(Yellow, Black);

constexpr LetterQuestion kAbortSearch{"Enter A to Abort, or C to Continue", "AC", "C", Help::Abort};

// The job and the walk belong to the caller. The first and last place mean something only while
// `rows` is not empty.
struct Browser {
  const ExportJob& job;
  RecordWalk& walk;  ///< stands behind the page's last row
  Window* window;
  FieldList fields;

  std::vector<IndexEntry> earlier_starts;  ///< of the pages before this one
  IndexEntry first_place;                  ///< of the page's first row
  IndexEntry last_place;
  std::vector<TableRow> rows;
  std::size_t first_field = 0;
};

Attribute plain() { return field_settings().attributes.field; }

void write_status(const Browser& browser, int column, std::string_view text, Attribute attribute) {
  write_text(text, {column, kStatusRow}, browser.window, attribute);
}

void draw_browse_background(const Browser& browser) {
  clear_window(browser.window);
  write_status(browser, kStateColumn - 1, "█"_pc, on(LightGreen, Black));
  write_status(browser, kMessageColumn - 2, "█"_pc, on(LightGreen, Black));
  write_status(browser, kMessageColumn + 1, "Use the ↑ ↓ → ← keys to move through the data"_pc,
               kHint);
  write_status(browser, kAbortColumn - 2, "█"_pc, kHint);
  write_status(browser, kAbortColumn, "Press Esc to Abort", kAlert);
}

void draw_search_counts(const Browser& browser, int tried) {
  write_status(browser, kFoundColumn,
               long_to_text(static_cast<int>(browser.rows.size()), kCountWidth), plain());
  write_status(browser, kTriedColumn, long_to_text(tried, kCountWidth), plain());
}

void draw_search_line(const Browser& browser) {
  write_status(browser, kStateColumn, "Searching", plain() | kBlink);
  // The gaps fit the columns of the counts: 17 characters from column 13 end just before 30, and
  // the next 24 end just before 54.
  write_status(browser, kMessageColumn,
               "  Records Found :         Records Tried :       ", plain());
  write_status(browser, kAbortColumn, "  ANY KEY ", emphasis());
  draw_search_counts(browser, 0);
}

// A key pressed during the search only brings up the question, and the search goes on if the
// answer is C.
bool ask_abort_search() { return take_interrupting_key() && ask_letter(kAbortSearch) != 'C'; }

/// Fills the page from where the walk stands. False when the user aborts.
bool collect_screen_page(Browser& browser) {
  browser.rows.clear();
  draw_search_line(browser);
  RecordWalk& walk = browser.walk;
  // The walk also advances after the last row, so `more()` then tells whether records follow the
  // page. A place where `read` gives nothing is passed over and not counted as tried.
  for (int tried = 0; walk.more() && browser.rows.size() < kRowsInPage; walk.advance()) {
    if (const std::optional<RecordView> record = walk.read()) {
      if (browser.job.selects(*record)) {
        if (browser.rows.empty()) browser.first_place = walk.place();
        browser.last_place = walk.place();
        browser.rows.push_back(table_row(browser.fields, *record));
      }
      draw_search_counts(browser, ++tried);
    }
    if (ask_abort_search()) return false;
  }
  return true;
}

void write_clipped(const Browser& browser, int column, int row, std::string_view text) {
  // Columns count from 1, so a window 80 wide has room for 78 characters from column 3 on.
  write_text(text.substr(0, kWidth - column + 1), {column, row}, browser.window, plain());
}

void draw_browse_header(const Browser& browser, const Sheet& sheet) {
  write_clipped(browser, kTableColumn + 1, kHeaderRow, sheet.heading);
}

void draw_browse_table(const Browser& browser, const Sheet& sheet) {
  const Frame& frame = kSingleFrame;
  const std::string rule = fill_text(sheet.width() - 2, frame.top);
  int row = kHeaderRow + 1;
  write_clipped(browser, kTableColumn, row++, frame.top_left + rule + frame.top_right);
  for (int number = 1; number <= std::ssize(browser.rows); ++number) {
    write_text(long_to_text(number, 2), {1, row}, browser.window, kAlert);
    write_clipped(browser, kTableColumn, row++,
                  sheet_line(sheet, browser.rows[number - 1], frame.left));
  }
  write_clipped(browser, kTableColumn, row, frame.bottom_left + rule + frame.bottom_right);
}

/// Flashes the arrows that lead somewhere.
void draw_ways_on(const Browser& browser, const Sheet& sheet) {
  if (browser.walk.more()) {
    write_status(browser, kStateColumn, "  More   ", on(LightRed, Blue));
    write_status(browser, kDownColumn, "↓"_pc, kFlashing);
  } else {
    write_status(browser, kStateColumn, " NO More ", plain());
  }
  // These go over the arrows of the hint, so the background must be drawn first.
  if (!browser.earlier_starts.empty()) write_status(browser, kUpColumn, "↑"_pc, kFlashing);
  if (sheet.end() < browser.fields.size()) write_status(browser, kRightColumn, "→"_pc, kFlashing);
  if (sheet.first > 0) write_status(browser, kLeftColumn, "←"_pc, kFlashing);
}

void show_no_data(const Browser& browser) {
  draw_browse_background(browser);
  write_text("*** No data satisfies required conditions ***", kNoDataAt, browser.window, kAlert);
  write_status(browser, kAbortColumn, "Press Esc to Abort", kFlashing);
  while (read_key() != Key::Esc) {
  }
}

/// False when the user aborts the search for the page.
bool turn_page(Browser& browser, Key key) {
  std::vector<IndexEntry>& earlier = browser.earlier_starts;
  if (key == Key::Up && !earlier.empty()) {
    // Must come before `pop_back`, which removes the place used here.
    browser.walk.seek_page_start(earlier.back());
    earlier.pop_back();
  } else if (key == Key::Down && browser.walk.more() && earlier.size() + 1 < kMostPages) {
    // Starting at the last row repeats it at the top of the next page. If records 1 to 21 fill the
    // first page, the second shows 21 to 41, and the list keeps the place of record 1 for the way
    // back.
    browser.walk.seek_page_start(browser.last_place);
    // Has to be kept now, since collecting the next page overwrites `first_place`.
    earlier.push_back(browser.first_place);
  } else {
    return true;
  }
  return collect_screen_page(browser);
}

BrowseEnd browse_pages(Browser& browser) {
  while (true) {
    const Sheet sheet = lay_out_sheet(browser.fields, browser.first_field, kWidth);
    draw_browse_background(browser);
    draw_browse_header(browser, sheet);
    draw_browse_table(browser, sheet);
    draw_ways_on(browser, sheet);

    const Key key = read_key();
    if (key == Key::Esc) return BrowseEnd::Left;
    // Moving sideways changes only the first field; `turn_page` ignores these two keys, and the
    // loop draws the same rows again.
    if (key == Key::Left && sheet.first > 0) --browser.first_field;
    if (key == Key::Right && sheet.end() < browser.fields.size()) ++browser.first_field;
    if (!turn_page(browser, key)) return BrowseEnd::Aborted;
  }
}

}  // namespace

BrowseEnd browse_on_screen(const ExportJob& job, RecordWalk& walk) {
  const OwnedWindow window =
      open_window({.area = kFullScreen, .colours = {.fill = plain()}, .frame = kNoFrame});
  if (!window) return BrowseEnd::Left;
  set_window_shown(true, window);

  Browser browser{.job = job, .walk = walk, .window = window, .fields = job.output};
  // The minimum keeps `resize` from adding empty fields when the job has fewer than 24.
  browser.fields.resize(std::min(browser.fields.size(), kMostColumns));
  draw_browse_background(browser);
  if (!collect_screen_page(browser)) return BrowseEnd::Aborted;
  if (!browser.rows.empty()) return browse_pages(browser);
  show_no_data(browser);
  return BrowseEnd::Left;
}

}  // namespace transfer
