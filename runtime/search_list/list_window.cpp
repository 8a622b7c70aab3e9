/*
 * Draws the search list in a window, and moves, resizes and zooms that window. The window has
 * cells for the largest list and shows a part of them, so `view.area` has to agree with the part
 * shown. `draw_listing` writes the header, the lines and the help line, and its result goes to
 * `draw_list_prompt`, which marks the typed characters in it. Heights are odd, which puts the
 * highlighted line in the middle with `reach` lines on either side.
 */
#include "runtime/search_list/list_window.h"

#include <algorithm>
#include <optional>

#include "runtime/fields/settings.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/coded_text.h"
#include "runtime/windows/movement.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr std::string_view kHelpLine =
    " Use ←↑↓→, Alt+B(rief)/H(ide)/R(esize)/M(ove)/Z(oom), ←┘, F1 or "_pc;

// A narrower view would cut the help line.
constexpr int kNarrowest = static_cast<int>(kHelpLine.size());
constexpr int kWidest = 78;
constexpr int kFewestRows = 5;
constexpr int kUsualRows = 21;
constexpr int kFirstPlace = 2;  ///< the first column, and row, that leaves room for the frame
constexpr int kMargin = 4;      ///< the rows of the frame, the header and the help line
constexpr int kExtraRows = 2;   ///< the header and the help line
constexpr int kFirstLineRow = 2;

constexpr int kTypedColumn = 26;  ///< from the list's first column
constexpr int kPromptWidth = 28;  ///< of the bottom line, what typed text cannot have

constexpr Attribute kHeading = on(White, Blue);
constexpr Attribute kFrame = on(Black, Green);
constexpr Attribute kTyped = on(White, Red);
constexpr Attribute kTypedBlinking = kTyped | kBlink;

// An odd number of rows has a middle one: 20 becomes 19, and 21 stays.
int odd(int rows) { return rows % 2 == 0 ? rows - 1 : rows; }

// A screen of 25 rows leaves 21 for lines; one of 50 leaves 46, which becomes 45.
int most_rows() { return odd(screen_rows() - kMargin); }

/// A list asked for in mid-screen, and then widened, would hug the left edge.
ListArea centred(ListArea area) {
  constexpr int kMidScreenRow = 10;
  constexpr int kCentredColumn = 8;
  constexpr int kCentredRow = 6;
  if (area.column == kFirstPlace && area.row == kMidScreenRow) {
    area.column = kCentredColumn;
    area.row = kCentredRow;
  }
  return area;
}

// `set_window_view` is given changes rather than sizes: going from 78 by 21 to 70 by 15 passes -8
// and -6. They are measured from `view.area`, so that is updated only afterwards.
void set_size(SearchWindow& view, int width, int height) {
  set_window_view({.right = width - view.area.width, .down = height - view.area.height},
                  view.window);
  view.area.width = width;
  view.area.height = height;
}

/// The header's column rules alone, which carry on through the empty rows.
std::string separator_line(std::string header) {
  std::replace_if(
      header.begin(), header.end(), [](char character) { return character != U'│'_pc; }, ' ');
  return header;
}

// Skips the characters left of the view and brings the rest to the view's width. The header, the
// lines and the separators all pass through here, which keeps their columns aligned while
// scrolling.
std::string visible_part(const SearchWindow& view, std::string_view line) {
  return fit_to_width(text_copy_sub(line, view.scrolled, view.area.width), view.area.width);
}

std::string draw_line(const SearchWindow& view, const Listing& list, int rows_below) {
  const ScreenAttributes& attributes = field_settings().attributes;
  // Null beyond the ends of the list, where the column rules are drawn instead of a text.
  const ListLine* line = line_at(list, rows_below);
  Attribute attribute = rows_below == 0 ? attributes.editing : attributes.field;
  if (line != nullptr && line->locked) attribute |= kBlink;

  std::string text = visible_part(view, line != nullptr ? line->text : separator_line(list.header));
  write_window_text(escape_text(text), attribute, 1, kFirstLineRow + list.reach + rows_below,
                    view.window);
  return text;
}

/// Lines begin with a blank, so the typed text is compared from their second character.
void mark_typed_characters(const SearchWindow& view, std::string_view typed,
                           std::string_view highlighted) {
  // This is the row of the highlighted line only while the list's reach is half the height,
  // rounded down: 21 rows and a reach of 10 both give row 12.
  const int row = kFirstLineRow + view.area.height / 2;
  for (std::size_t i = 1; i <= typed.size() && i < highlighted.size(); ++i) {
    // Only the list's character is put in upper case, so a typed small letter matches nothing. A
    // mismatch does not stop the loop, and later characters can still be marked.
    if (typed[i - 1] == upper_case_char(highlighted[i])) {
      fill_window_attr(1, kTypedBlinking, static_cast<int>(i) + 1, row, view.window);
    }
  }
}

OwnedWindow open_instructions(const ListArea& area, const char* title) {
  constexpr int kWidth = 19;
  OwnedWindow box = open_window({.area = {area.column + 1, area.row + 1, kWidth, 2},
                                 .colours = {kHeading, kHeading, kShadow},
                                 .title = title});
  if (box == nullptr) return box;
  write_window_text(centre_in_width("Use ←→↑↓"_pc, kWidth), kHeading, 1, 1, box);
  write_window_text(centre_in_width(" ◄─┘ when finished."_pc, kWidth), kHeading, 1, 2, box);
  set_window_shown(true, box);
  return box;
}

std::optional<Step> read_arrow() {
  switch (read_key()) {
    case Key::Up: return Step::Up;
    case Key::Down: return Step::Down;
    case Key::Left: return Step::Left;
    case Key::Right: return Step::Right;
    default: return std::nullopt;
  }
}

void resize_step(SearchWindow& view, const Listing& list, Step step) {
  // These are copies, so they keep the old size after `set_size` has changed the view.
  const auto [column, row, width, height] = view.area;
  const Attribute attribute = field_settings().attributes.field;
  if (step == Step::Up && height > kFewestRows) {
    // Two rows at a time keep the height odd.
    set_size(view, width, height - 2);
  } else if (step == Step::Down && row + height < most_rows()) {
    set_size(view, width, height + 2);
    const std::string separator = visible_part(view, separator_line(list.header));
    // Covers the old help line and the rows that come into view. Growing from 9 to 11 rows, the
    // help line was on row 11, now a row for lines; rows 11 to 13 are overwritten, and the help
    // line returns with the next `draw_listing`.
    for (int below = 0; below <= kExtraRows; ++below) {
      write_window_text(separator, attribute, 1, view.area.height + below, view.window);
    }
  } else if (step == Step::Left && width > kNarrowest) {
    set_size(view, width - 1, height);
  } else if (step == Step::Right && column + width <= kWidest) {
    set_size(view, width + 1, height);
    // Blanks the column that has just come into view, from the first line down to the help line's
    // row.
    for (int line = kFirstLineRow; line <= height + kExtraRows; ++line) {
      write_window_text(" ", attribute, view.area.width, line, view.window);
    }
  }
}

/// False, and no change, at the edge of the screen.
bool move_area(ListArea& area, Step step) {
  if (step == Step::Right && area.column + area.width < screen_columns()) {
    ++area.column;
  } else if (step == Step::Left && area.column > kFirstPlace) {
    --area.column;
  } else if (step == Step::Down && area.row + area.height < most_rows() + kExtraRows) {
    ++area.row;
  } else if (step == Step::Up && area.row > kFirstPlace) {
    --area.row;
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The size is settled first, because the position is tested against it. An area that sticks out is
// moved to the first place rather than made smaller: on 80 by 25, column 40 with width 70 reaches
// 110 and becomes column 2, while row 10 with height 15 reaches just 25 and stays.
ListArea fit_list_area(ListArea wanted) {
  ListArea area{.column = std::clamp(wanted.column, kFirstPlace, screen_columns() - kMargin),
                .row = std::clamp(wanted.row, kFirstPlace, screen_rows() - kMargin),
                .width = std::clamp(wanted.width, kNarrowest, kWidest),
                .height = std::max(odd(wanted.height), kFewestRows)};
  // Too great a height falls back to the usual one, not to the most that fits.
  if (area.height > most_rows()) area.height = kUsualRows;
  if (area.column + area.width > screen_columns()) area.column = kFirstPlace;
  if (area.row + area.height > screen_rows()) area.row = kFirstPlace;
  return area;
}

SearchWindow open_search_window(const ListArea& wanted) {
  const ListArea fitted = fit_list_area(wanted);
  const ListArea area = centred(fitted);

  // The cells are those of the largest list, of which the view shows a part.
  SearchWindow view{
      .window = open_window({.area = {area.column, area.row, kWidest, most_rows() + kExtraRows},
                             .colours = {on(White, Black), kFrame, kShadow},
                             .title = " Search List (read instructions below): "}),
      .area = {area.column, area.row, kWidest, most_rows()},
      .unzoomed = fitted};
  set_size(view, area.width, area.height);
  set_window_shown(true, view.window);
  return view;
}

// Writes twice the reach plus one lines between the header and the help line, so the reach must
// suit the height: 10 for 21 rows.
std::string draw_listing(const SearchWindow& view, const Listing& list) {
  std::string highlighted;
  // The window counts as hidden while its rows are written, and `refresh_window` then brings them
  // to the screen together.
  view.window->shown = false;
  write_window_text(visible_part(view, list.header), kHeading, 1, 1, view.window);
  for (int rows_below = -list.reach; rows_below <= list.reach; ++rows_below) {
    std::string text = draw_line(view, list, rows_below);
    if (rows_below == 0) highlighted = std::move(text);
  }
  write_window_text(centre_in_width(kHelpLine, view.area.width), kHeading, 1,
                    view.area.height + kExtraRows, view.window);
  view.window->shown = true;
  refresh_window(view.window);
  return highlighted;
}

// Writes in screen coordinates, because the prompt is on the bottom frame, outside the window's
// own rows. Call it after `draw_listing`, whose result it needs and whose colours it marks over.
void draw_list_prompt(const SearchWindow& view, std::string_view typed, bool date_mode,
                      std::string_view highlighted) {
  const ListArea& area = view.area;
  const auto write = [&area](std::string_view text, Attribute attribute, int offset) {
    write_window_text(text, attribute, area.column + offset, area.row + area.height + kExtraRows,
                      kWholeScreen);
  };
  const std::string shown = date_mode ? format_typed_date(typed) : std::string(typed);
  // A view 78 wide has room for 50 typed characters. With more, only a sign at the right shows
  // that text was typed, and nothing is marked.
  const bool fits = static_cast<int>(typed.size()) <= area.width - kPromptWidth;
  if (fits && !typed.empty()) mark_typed_characters(view, shown, highlighted);

  write(date_mode ? " Type a date for search: " : " Type search characters: ", kFrame, 1);
  if (!fits) {
    write("»"_pc, kTypedBlinking, area.width - 2);
    return;
  }
  if (date_mode) {
    // The slashes lie where a full date has them: 12/31/1999 begins at offset 26, so its slashes
    // are at 28 and 31, as they are here. The typed part is written over this afterwards.
    write(" /  /     ", kFrame, kTypedColumn + 1);
  } else {
    // Clears the cell after the text, where a character just deleted would otherwise remain. With
    // nothing typed that is the cell after the block.
    write(" ", kFrame, kTypedColumn + std::max(static_cast<int>(typed.size()), 1));
  }
  if (typed.empty()) {
    write("▓"_pc, kTypedBlinking, kTypedColumn);
  } else {
    write(escape_text(shown), kTyped, kTypedColumn);
  }
}

std::string format_typed_date(std::string_view digits) {
  if (digits.empty()) return " ";
  std::string date(digits);
  // The later slash goes in first, so that the earlier one does not shift its place: 1231 becomes
  // 1231/ and then 12/31/.
  if (digits.size() >= 4) date.insert(4, "/");
  if (digits.size() >= 2) date.insert(2, "/");
  return date;
}

// Changes the window but not the list's reach, which has to be matched to the new height before
// the list is drawn again.
void resize_search_window(SearchWindow& view, const Listing& list) {
  const OwnedWindow instructions = open_instructions(view.area, " Resize ");
  if (instructions == nullptr) return;
  while (const std::optional<Step> step = read_arrow()) resize_step(view, list, *step);
  view.unzoomed = view.area;
}

void move_search_window(SearchWindow& view) {
  const OwnedWindow instructions = open_instructions(view.area, " Move ");
  if (instructions == nullptr) return;
  while (const std::optional<Step> step = read_arrow()) {
    // At the edge of the screen neither window moves, so both stay in step with `view.area`.
    if (!move_area(view.area, *step)) continue;
    move_window_step(*step, view.window);
    move_window_step(*step, instructions);
  }
  view.unzoomed = view.area;
}

void zoom_search_window(SearchWindow& view) {
  const ListArea whole{kFirstPlace, kFirstPlace, kWidest, most_rows()};
  // Judged by size alone, wherever the window stands.
  const bool zoomed = view.area.width == whole.width && view.area.height == whole.height;
  const ListArea area = zoomed ? centred(view.unzoomed) : whole;

  set_window_shown(false, view.window);
  move_window_to(area.column, area.row, view.window);
  // Has to come before `view.area` is replaced, as it works out the change from the old size.
  set_size(view, area.width, area.height);
  view.area = area;
  set_window_shown(true, view.window);
}

}  // namespace runtime
