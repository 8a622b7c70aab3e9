#include "runtime/memo/memo_text.h"

#include <algorithm>

#include "runtime/fields/field_text.h"
#include "runtime/fields/picture.h"
#include "runtime/fields/settings.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

// Lines

int last_line(const MemoText& memo) { return memo.shape.line_count() - 1; }
int last_column(const MemoText& memo) { return memo.shape.width - 1; }
int last_position(const MemoText& memo) { return memo.shape.capacity() - 1; }
int line_start(const MemoText& memo, int line) { return line * memo.shape.width; }

/// The length of a line without its trailing blanks.
int text_length(const MemoText& memo, int line) {
  return static_cast<int>(trim_right_view(memo_line(memo, line)).size());
}

std::string rest_of_line(const MemoText& memo) {
  return std::string(memo_line(memo, memo.line()).substr(memo.column()));
}

/// Replaces a line from `position` to its end, cutting the text or filling up with blanks.
void write_to_line_end(MemoText& memo, int position, std::string_view text) {
  const int room = memo.shape.width - position % memo.shape.width;
  memo.text.replace(position, room, fit_to_width(text, room));
}

/// Moves the cursor's line, from `column` on, to a new line below it. False when the memo is full.
bool split_line(MemoText& memo, int column) {
  const int line = memo.line();
  if (line == last_line(memo) || text_length(memo, last_line(memo)) > 0) return false;
  const std::string moved = fit_to_width(memo_line(memo, line).substr(column), memo.shape.width);
  write_to_line_end(memo, line_start(memo, line) + column, "");
  memo.text.insert(line_start(memo, line + 1), moved);
  memo.text.resize(memo.shape.capacity());
  return true;
}

/// How many characters at the start of a line fit into `room` and end with a blank.
int words_that_fit(const MemoText& memo, int line, int room) {
  return static_cast<int>(memo_line(memo, line).substr(0, room).rfind(' ') + 1);
}

/// Moves the first `count` characters of the line below the cursor up to the cursor.
void pull_up(MemoText& memo, int count) {
  const int line = memo.line() + 1;
  const std::string below(memo_line(memo, line));
  write_to_line_end(memo, memo.position, below.substr(0, count));
  write_to_line_end(memo, line_start(memo, line), below.substr(count));
  if (text_length(memo, line) == 0 && line + 2 <= last_line(memo)) {
    memo.text.erase(line_start(memo, line), memo.shape.width);
    memo.text.resize(memo.shape.capacity(), ' ');
  }
}

// Moving

void move_by(MemoText& memo, int distance) {
  memo.position = std::clamp(memo.position + distance, 0, last_position(memo));
}

void move_by_lines(MemoText& memo, int lines) {
  const int line = std::clamp(memo.line() + lines, 0, last_line(memo));
  memo.position = line_start(memo, line) + memo.column();
}

void move_to_column(MemoText& memo, int column) { memo.position += column - memo.column(); }

/// Goes just behind the line's text, and from there to its last column.
void move_to_end(MemoText& memo) {
  const int behind_text = std::min(text_length(memo, memo.line()), last_column(memo));
  move_to_column(memo, memo.column() == behind_text ? last_column(memo) : behind_text);
}

void move_word_left(MemoText& memo) {
  int& position = memo.position;
  while (position > 0 && !is_word_character(memo.text[position - 1])) --position;
  while (position > 0 && is_word_character(memo.text[position - 1])) --position;
}

void move_word_right(MemoText& memo) {
  int& position = memo.position;
  while (position < last_position(memo) && is_word_character(memo.text[position])) ++position;
  while (position < last_position(memo) && !is_word_character(memo.text[position])) ++position;
}

void scroll_to_cursor(MemoText& memo) {
  memo.top_line = std::clamp(memo.top_line, memo.line() - memo.shape.rows + 1, memo.line());
}

// Changing

/// Types into the last column. The word being typed moves to a new line, unless it fills this one.
bool type_with_wrap(MemoText& memo, char character, bool inserting) {
  const std::string_view line = memo_line(memo, memo.line());
  const std::size_t gap = line.substr(0, last_column(memo)).find_last_of(" -");
  const bool wraps = gap != std::string_view::npos && gap > 0;

  std::string carried = wraps ? std::string(line.substr(gap + 1)) : "";
  if (wraps) carried.back() = character;
  const int carried_length = static_cast<int>(carried.size());
  if (inserting) carried += line.back();

  if (!split_line(memo, wraps ? static_cast<int>(gap) + 1 : last_column(memo))) return false;
  if (!wraps) memo.text[memo.position] = character;
  const int next_line = memo.position + 1;
  write_to_line_end(memo, next_line, carried);
  memo.position = next_line + carried_length;
  return true;
}

/// Frees the cursor's place by pushing the rest of the line right, or down when the line is full.
bool make_room(MemoText& memo) {
  if (text_length(memo, memo.line()) == memo.shape.width) return split_line(memo, memo.column());
  write_to_line_end(memo, memo.position, ' ' + rest_of_line(memo));
  return true;
}

bool type(MemoText& memo, char character, bool inserting) {
  if (memo.position < last_position(memo)) {
    if (memo.column() == last_column(memo) && character != ' ') {
      return type_with_wrap(memo, character, inserting);
    }
    if (inserting && !make_room(memo)) return false;
  }
  memo.text[memo.position] = character;
  move_by(memo, 1);
  return true;
}

bool start_next_line(MemoText& memo, bool inserting) {
  if (memo.line() == last_line(memo)) return true;
  if (inserting && !split_line(memo, memo.column())) return false;
  memo.position = line_start(memo, memo.line() + 1);
  return true;
}

void delete_character(MemoText& memo) {
  write_to_line_end(memo, memo.position, rest_of_line(memo).substr(1));
}

/// Behind a line's text it pulls up the words of the next line that fit.
void delete_or_join(MemoText& memo) {
  if (!is_blank_text(rest_of_line(memo))) {
    delete_character(memo);
  } else if (memo.line() < last_line(memo)) {
    const int room = memo.shape.width - memo.column();
    const int count = memo.column() == 0 ? room : words_that_fit(memo, memo.line() + 1, room);
    if (count > 0) pull_up(memo, count);
  }
}

/// In the first column it moves the words that fit to the end of the line above.
void backspace(MemoText& memo) {
  if (memo.position == 0) return;
  const int line = memo.line();
  const bool joins = memo.column() == 0;
  --memo.position;
  if (!joins) {
    delete_character(memo);
    return;
  }
  const int length_above = text_length(memo, line - 1);
  const int count = words_that_fit(memo, line, memo.shape.width - length_above);
  if (count == 0) return;
  move_to_column(memo, length_above);
  pull_up(memo, count);
}

bool carry_out(MemoText& memo, Key key, bool inserting) {
  if (is_printable(key)) return type(memo, key_character(key), inserting);
  const int page = memo.shape.rows - 1;
  switch (key) {
    case Key::Enter: return start_next_line(memo, inserting);
    case Key::Backspace: backspace(memo); break;
    case Key::Del: delete_or_join(memo); break;
    case Key::F5: write_to_line_end(memo, memo.position, ""); break;
    case Key::Left: move_by(memo, -1); break;
    case Key::Right: move_by(memo, 1); break;
    case Key::ShiftTab: move_by(memo, -kTabWidth); break;
    case Key::Tab: move_by(memo, kTabWidth); break;
    case Key::Up: move_by_lines(memo, -1); break;
    case Key::Down: move_by_lines(memo, 1); break;
    case Key::PgUp: move_by_lines(memo, -page); break;
    case Key::PgDn: move_by_lines(memo, page); break;
    case Key::Home: move_to_column(memo, 0); break;
    case Key::End: move_to_end(memo); break;
    case Key::CtrlLeft: move_word_left(memo); break;
    case Key::CtrlRight: move_word_right(memo); break;
    case Key::CtrlHome: memo.position = 0; break;
    case Key::CtrlEnd: memo.position = line_start(memo, last_line(memo)); break;
    case Key::Untypable: return false;
    default: break;
  }
  return true;
}

}  // namespace

MemoShape memo_shape(std::string_view picture) {
  const std::size_t star = picture.find('*');
  const std::string line_picture = std::string(picture.substr(0, star)) + 'X';
  MemoShape shape{.width = picture_length(expand_picture(line_picture))};
  if (star != std::string_view::npos) {
    shape.rows = std::clamp(leading_integer(picture.substr(star + 1)), 1, shape.line_count());
  }
  return shape;
}

MemoText make_memo_text(MemoShape shape, std::string_view stored) {
  return {.shape = shape, .text = fit_to_width(stored, shape.capacity())};
}

std::string_view memo_line(const MemoText& memo, int line) {
  return std::string_view(memo.text).substr(line_start(memo, line), memo.shape.width);
}

bool apply_memo_key(MemoText& memo, Key key, bool inserting) {
  const bool done = carry_out(memo, key, inserting);
  scroll_to_cursor(memo);
  return done;
}

void return_to_first_page(MemoText& memo) {
  memo.position -= line_start(memo, memo.top_line);
  memo.top_line = 0;
}

int memo_thumb_row(const MemoText& memo) {
  const int rows = memo.shape.rows;
  const int lines_passed = memo.top_line + rows;
  if (memo.top_line == 0) return 1;
  if (lines_passed >= memo.shape.line_count()) return rows;
  const int row = (lines_passed + 1) * rows / memo.shape.line_count();
  return std::min(row <= 1 ? 2 : std::min(row, rows - 1), rows);
}

}  // namespace runtime
