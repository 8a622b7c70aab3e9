/*
 * Shows a month as a pop-up page and lets keys carry the shown day about until one is chosen. Each
 * pass of the loop opens a new page for the day, reads one key, and then returns, covers the page
 * with the key list, or works out the next day. Since a page is closed before the next is opened,
 * its height can follow the number of weeks in the month. Days are placed by one count of cells,
 * from 0 at the Sunday of the first row.
 */
#include "contacts/screens/calendar.h"

#include <algorithm>
#include <array>

#include "runtime/input/keyboard.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

constexpr Attribute kPage = on(Black, Cyan);
constexpr Attribute kHeading = on(Blue, Cyan);
constexpr Attribute kShownDay = on(Yellow, Cyan);
constexpr Attribute kHint = on(Yellow, Red);
constexpr Attribute kHintEnds = on(Black, Red);

// Four head rows, two rows for each of five weeks and the foot make the height of 15.
constexpr Area kFiveWeekPage{44, 6, 29, 15};
constexpr int kDaysOfAWeek = 7;
constexpr int kHeadingRow = 2;
constexpr int kWeekdayRow = 4;
constexpr int kFirstWeekRow = 6;
constexpr int kDayWidth = 3;
// The tense text is 8 wide, so from column 21 it ends at 28, just inside the corner at 29.
constexpr int kTenseColumn = 21;

// clang-format off
constexpr std::array kHead{
    "╔═══════════════════════════╗"_pc,
    "║                           ║"_pc,
    "╟───┬───┬───┬───┬───┬───┬───╢"_pc,
    "║Sun│Mon│Tue│Wed│Thu│Fri│Sat║"_pc,
};
constexpr std::array kWeek{
    "╟───┼───┼───┼───┼───┼───┼───╢"_pc,
    "║   │   │   │   │   │   │   ║"_pc,
};
constexpr std::string_view kFoot =
    "╚═══╧═══╧═══╧═══╧═══╧═══╧═══╝"_pc;

// Nine lines from row 5 reach row 13, the rule above the fifth week. The first and last lines
// close and reopen the grid's columns, so that the rows left visible below still join up.
constexpr std::array kKeyList{
    "╟───┴───┴───┴───┴───┴───┴───╢"_pc,
    "║ `Esc' for Calendar, THEN: ║"_pc,
    "║ 1.Arrow Keys to Chng Date ║"_pc,
    "║ 2.PgDn/PgUp    +/-30 Days ║"_pc,
    "║ 3.Ctl+PgDn/Up  +/- 1 Year ║"_pc,
    "║ 4.End/Home     +/- 5 Yrs  ║"_pc,
    "║ 5.Ctl+End/Home +/-10 Yrs  ║"_pc,
    "║ 6.Enter/Esc   Choose/Exit ║"_pc,
    "╟───┬───┬───┬───┬───┬───┬───╢"_pc,
};
// clang-format on

struct Move {
  Key back;
  Key forward;
  int days;
};

// Years are plain multiples of 365, so leap days shift the date: 365 days on from 1 January 2024
// is 31 December 2024.
constexpr std::array kMoves{
    Move{Key::Left, Key::Right, 1},  Move{Key::Up, Key::Down, 7},
    Move{Key::PgUp, Key::PgDn, 30},  Move{Key::CtrlPgUp, Key::CtrlPgDn, 365},
    Move{Key::Home, Key::End, 1825}, Move{Key::CtrlHome, Key::CtrlEnd, 3650},
};

/// 0 for a key that is no move.
int days_moved_by(Key key) {
  for (const Move& move : kMoves) {
    if (key == move.back) return -move.days;
    if (key == move.forward) return move.days;
  }
  return 0;
}

/// Keeps to the years of four digits, and passes over the numbers that name no date.
DayNumber moved(DayNumber day, int days) {
  day = std::clamp(day + days, ymd_to_serial({1, 1, 1}), ymd_to_serial({9999, 12, 31}));
  // A number that names no date does not survive the trip to a date and back. It is left by one
  // step in the direction of travel, which for a move of 0 is forward.
  if (ymd_to_serial(serial_to_ymd(day)) != day) day += days < 0 ? -1 : 1;
  return day;
}

/// The day's place in its month's grid, counted from 0 along the weeks.
int grid_cell(const Date& date) {
  // Sunday counts as weekday 1. A month that begins on a Wednesday has first cell 3, so its 5th is
  // cell 7, the Sunday of the second week, drawn at column 2, row 8.
  const int first_cell = serial_weekday(ymd_to_serial({date.year, date.month, 1})) - 1;
  return first_cell + date.day - 1;
}

int cell_column(int cell) { return 2 + cell % kDaysOfAWeek * (kDayWidth + 1); }
int cell_row(int cell) { return kFirstWeekRow + cell / kDaysOfAWeek * 2; }

Area page_area(const Date& date) {
  const int last_cell = grid_cell({date.year, date.month, days_in_month(date.month, date.year)});
  Area area = kFiveWeekPage;
  // A month of 31 days that begins on a Saturday ends in cell 36, on row 16, and needs height 17.
  // Months of four or five weeks keep 15.
  area.height = std::max(area.height, cell_row(last_cell) + 1);
  return area;
}

void draw_grid(Window* page) {
  int row = 1;
  for (const std::string_view line : kHead) write_window_text(line, kPage, 1, row++, page);
  // The height must be odd: rows are drawn in pairs from row 5, and the foot goes on the row where
  // they stop.
  while (row < page->area.height) {
    for (const std::string_view line : kWeek) write_window_text(line, kPage, 1, row++, page);
  }
  write_window_text(kFoot, kPage, 1, row, page);
}

void draw_heading(DayNumber day, Window* page) {
  const Date date = serial_to_ymd(day);
  const std::string heading = trim_right(month_name(day)) + " " + std::to_string(date.day) + ", " +
                              zero_padded(date.year, 4) + ":";
  write_window_text(centre_in_width(heading, page->area.width - 2), kHeading, 2, kHeadingRow, page);
  // Writes over the day's name in the head, "Wed" becoming "WED", so it must follow draw_grid.
  write_window_text(upper_case_text(day_name(day).substr(0, kDayWidth)), kShownDay,
                    cell_column(grid_cell(date)), kWeekdayRow, page);
}

Attribute calendar_day_attribute(int day, int shown_day) {
  return day == shown_day ? kShownDay : kPage;
}

void draw_days(const Date& shown, Window* page) {
  for (int day = 1; day <= days_in_month(shown.month, shown.year); ++day) {
    const int cell = grid_cell({shown.year, shown.month, day});
    write_window_text(long_to_text(day, kDayWidth), calendar_day_attribute(day, shown.day),
                      cell_column(cell), cell_row(cell), page);
  }
}

std::string_view tense_of(DayNumber day) {
  const DayNumber today = today_serial();
  if (day == today) return "╡Today!╞"_pc;
  return day < today ? "╡ Past ╞"_pc : "╡Future╞"_pc;
}

// Covers part of the top border: the 23 characters fill columns 4 to 26, between half blocks at 3
// and 27.
void draw_hint(Window* page) {
  write_window_text("▌"_pc, kHintEnds, 3, 1, page);
  write_window_text("F1 = ShortCut Key List.", kHint, 4, 1, page);
  write_window_text("▐"_pc, kHintEnds, page->area.width - 2, 1, page);
}

/// Null when the screen has no room for it.
OwnedWindow open_page(DayNumber day) {
  const Date date = serial_to_ymd(day);
  OwnedWindow page = open_window(
      {.area = page_area(date), .colours = {.fill = kPage, .shadow = kShadow}, .frame = kNoFrame});
  if (!page) return page;
  // The later steps write over the grid, so it comes first, and the page is shown only when it is
  // whole.
  draw_grid(page);
  draw_heading(day, page);
  draw_days(date, page);
  write_window_text(tense_of(day), kPage, kTenseColumn, page->area.height, page);
  set_window_shown(true, page);
  return page;
}

void show_key_list(Window* page) {
  constexpr double kSeconds = 10;
  int row = kWeekdayRow + 1;
  for (const std::string_view line : kKeyList) write_window_text(line, kPage, 1, row++, page);
  wait_seconds_or_key(kSeconds);
}

}  // namespace

std::optional<DayNumber> calendar_popup(DayNumber day) {
  // A move of 0 brings the caller's day into range, and off a number that is no date, before a
  // page is drawn.
  day = moved(day, 0);
  bool has_moved = false;
  // A page that cannot be opened ends the loop with the same result as leaving without a choice.
  while (const OwnedWindow page = open_page(day)) {
    if (!has_moved) draw_hint(page);
    const Key key = read_key();
    const int days = days_moved_by(key);
    // A move takes the hint away. F1 is no move, so the hint is back after the key list.
    has_moved = days != 0;
    if (key == Key::Enter) return day;
    if (key == Key::F1) {
      show_key_list(page);
    } else if (has_moved) {
      day = moved(day, days);
    } else {
      break;
    }
  }
  return std::nullopt;
}

}  // namespace contacts
