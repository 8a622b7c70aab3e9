/*
 * Keeps the text screen in memory as program state and hands it to the console when it is shown.
 * Writers reach the cells through `changing_screen`, which marks the screen as used and starts a
 * clock unless one is running. `show_screen` stops the clock and sends the cells, while
 * `keep_screen_fresh` does so only once the clock has run long enough.
 */
#include "platform/screen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/console.h"
#include "platform/state.h"

namespace platform {
namespace {

constexpr int kFrameMs = 34;

// Only the exact texts "43" and "50" count; "60" or an unset variable gives 25. The null test
// matters because a `string_view` cannot be made from a null pointer.
int rows_asked_for() {
  const char* setting = std::getenv("KVLINES");
  const std::string_view lines = setting != nullptr ? setting : "";
  if (lines == "43") return 43;
  return lines == "50" ? kMostRows : kStandardRows;
}

struct Screen {
  // Has room for the most rows, so a change of rows moves nothing: 25 rows use the first 2000 of
  // 4000 cells.
  std::array<Cell, kScreenColumns * kMostRows> memory{};
  int rows = rows_asked_for();
  VideoMode mode = VideoMode::Colour80;
  Cursor cursor;
  std::optional<Pointer> pointer;
  Attribute text_attribute = on(LightGrey, Black);
  bool in_use = false;  ///< a program that never draws leaves the terminal alone
  std::optional<std::int64_t> unseen_since;

  std::span<Cell> cells() { return std::span(memory).first(rows * kScreenColumns); }
};

Screen& screen() { return program_state<Screen>(); }

Screen& changing_screen() {
  Screen& state = screen();
  state.in_use = true;
  // Later changes leave the time of the first alone, or steady drawing would put off the next
  // showing for ever.
  if (!state.unseen_since) state.unseen_since = monotonic_ms();
  return state;
}

void blank(std::span<Cell> cells) {
  std::fill(cells.begin(), cells.end(), Cell{' ', text_attribute()});
}

// From the cursor to the right edge: row 2, column 71 gives cells 150 to 159. A column within 1 to
// 80 leaves at least one cell, which `put_character` relies on.
std::span<Cell> rest_of_row(Screen& state) {
  const int start = state.cursor.column - 1;
  return state.cells().subspan((state.cursor.row - 1) * kScreenColumns + start,
                               kScreenColumns - start);
}

// Keeps the column. On the last row the cells move up by one row instead; copying forwards is
// sound for this overlap, as the target starts before the source.
void feed_line(Screen& state) {
  if (state.cursor.row < state.rows) {
    ++state.cursor.row;
    return;
  }
  const std::span<Cell> cells = state.cells();
  std::copy(cells.begin() + kScreenColumns, cells.end(), cells.begin());
  blank(cells.last(kScreenColumns));
}

void put_character(Screen& state, char character) {
  rest_of_row(state).front() = {character, state.text_attribute};
  // Wraps at once after column 80, so the column never rests at 81. A character in the bottom
  // right cell therefore scrolls the screen.
  if (++state.cursor.column <= kScreenColumns) return;
  state.cursor.column = 1;
  feed_line(state);
}

// Works on a copy, so the screen's own cells stay as they are. The position is clamped here
// because `set_pointer` stores it unchecked. With the default masks, attribute 07h becomes 07h &
// 77h ^ 77h = 70h, and the character stays.
std::vector<Cell> with_pointer(std::span<const Cell> cells, const Pointer& pointer) {
  std::vector<Cell> shown(cells.begin(), cells.end());
  const int column = std::clamp(pointer.column, 1, kScreenColumns);
  const int row = std::clamp(pointer.row, 1, screen_rows());
  Cell& cell = shown[(row - 1) * kScreenColumns + column - 1];
  cell.character = (cell.character & pointer.screen_mask.character) ^ pointer.cursor_mask.character;
  cell.attribute = (cell.attribute & pointer.screen_mask.attribute) ^ pointer.cursor_mask.attribute;
  return shown;
}

}  // namespace

int screen_rows() { return screen().rows; }

void set_screen_rows(int rows) {
  // The new count must be set before clearing, which blanks only the rows in use. A request for 60
  // gives 50, and 10 gives 25.
  screen().rows = std::clamp(rows, kStandardRows, kMostRows);
  screen().cursor.row = 1;
  clear_screen();
}

VideoMode video_mode() { return screen().mode; }

void set_video_mode(VideoMode mode) {
  screen().mode = mode;
  clear_screen();
}

std::span<Cell> video_memory() { return changing_screen().cells(); }

std::span<const Cell> screen_cells() { return screen().cells(); }

Cursor cursor() { return screen().cursor; }

void set_cursor_shape(CursorShape shape) { screen().cursor.shape = shape; }

// Starts no clock, so a move alone does not make `keep_screen_fresh` show anything.
void move_cursor(int column, int row) {
  if (column < 1 || column > kScreenColumns || row < 1 || row > screen_rows()) return;
  screen().cursor.column = column;
  screen().cursor.row = row;
}

void set_pointer(const std::optional<Pointer>& pointer) { screen().pointer = pointer; }

void show_screen() {
  Screen& state = screen();
  state.unseen_since.reset();
  if (!state.in_use) return;
  if (state.pointer) {
    console().show(with_pointer(state.cells(), *state.pointer), state.cursor);
  } else {
    console().show(state.cells(), state.cursor);
  }
}

void keep_screen_fresh() {
  const std::optional<std::int64_t> since = screen().unseen_since;
  // A first change at 1000 ms is shown by a call at 1034 ms or later; with no change there is
  // nothing to do.
  if (since && monotonic_ms() - *since >= kFrameMs) show_screen();
}

Attribute text_attribute() { return screen().text_attribute; }

void set_text_attribute(Attribute attribute) { screen().text_attribute = attribute; }

// A backspace stops at column 1 and erases nothing. Text that fills a row up to column 80 has
// already wrapped, so a CR LF after it leaves an empty row.
void write_console(std::string_view text) {
  Screen& state = changing_screen();
  for (const char character : text) {
    switch (character) {
      case '\a': console().ring_bell(); break;
      case '\b': state.cursor.column = std::max(state.cursor.column - 1, 1); break;
      case '\r': state.cursor.column = 1; break;
      case '\n': feed_line(state); break;
      default: put_character(state, character);
    }
  }
}

void clear_to_end_of_line() { blank(rest_of_row(changing_screen())); }

// Blanks take the current text attribute, so a colour set beforehand fills the screen.
void clear_screen() {
  blank(video_memory());
  move_cursor(1, 1);
}

}  // namespace platform
