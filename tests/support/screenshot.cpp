/*
 * Reads text, positions and colours out of a copied grid of screen cells, so that tests can
 * compare them as UTF-8. `screen` takes the copy, and the lookups go through `cell`, which checks
 * the bounds. Cells hold code page bytes, so text is converted on its way out, and places found in
 * the text are turned back into columns.
 */
#include "tests/support/screenshot.h"

#include <ostream>
#include <stdexcept>

#include "platform/code_page.h"
#include "runtime/text/strings.h"

namespace test {
namespace {

using platform::kScreenColumns;

// The view is a copy that shrinks by one letter a round, so the caller's stays whole.
int count_letters(std::string_view utf8) {
  int count = 0;
  for (; !utf8.empty(); ++count) platform::take_utf8_letter(utf8);
  return count;
}

}  // namespace

Picture::Picture(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) add_line(line);
}

void Picture::add_line(std::string_view line) { lines_.push_back(runtime::trim_right(line)); }

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
  for (const std::string& line : picture.lines_) out << "\n  \"" << line << '"';
  return out << '\n';
}

int Screenshot::rows() const { return static_cast<int>(cells.size()) / kScreenColumns; }

platform::Cell Screenshot::cell(int column, int row) const {
  if (column < 1 || column > kScreenColumns || row < 1 || row > rows()) {
    throw std::out_of_range("no cell at " + std::to_string(column) + ", " + std::to_string(row) +
                            " in a screenshot of " + std::to_string(rows()) + " rows");
  }
  // Cells lie row after row: column 3 of row 2 is at index kScreenColumns + 2.
  return cells[(row - 1) * kScreenColumns + column - 1];
}

std::string Screenshot::text(int column, int row, int width) const {
  std::string characters;
  // A width that runs past the right edge throws in `cell` instead of going on in the next row.
  for (int i = 0; i < width; ++i) characters += cell(column + i, row).character;
  return platform::to_utf8(characters);
}

std::string Screenshot::line(int row) const {
  return runtime::trim_right(text(1, row, kScreenColumns));
}

Picture Screenshot::picture(const ScreenArea& area) const {
  Picture picture{};
  for (int i = 0; i < area.height; ++i) {
    picture.add_line(text(area.column, area.row + i, area.width));
  }
  return picture;
}

std::optional<ScreenArea> Screenshot::find(std::string_view wanted) const {
  for (int row = 1; row <= rows(); ++row) {
    const std::string whole = text(1, row, kScreenColumns);
    const std::size_t place = whole.find(wanted);
    if (place == std::string::npos) continue;
    // `place` counts bytes, not columns. In "│ Hi" the text "Hi" starts at byte 4, since the line
    // takes three bytes, but two letters stand before it, which gives column 3.
    return ScreenArea{count_letters(whole.substr(0, place)) + 1, row, count_letters(wanted), 1};
  }
  return std::nullopt;
}

platform::Attribute Screenshot::attribute_of(std::string_view wanted) const {
  const std::optional<ScreenArea> place = find(wanted);
  if (!place) throw std::runtime_error("not on the screen: " + std::string(wanted));
  return attribute(place->column, place->row);
}

std::ostream& operator<<(std::ostream& out, const Screenshot& screenshot) {
  for (int row = 1; row <= screenshot.rows(); ++row) {
    out << (row < 10 ? "\n " : "\n") << row << '|' << screenshot.text(1, row, kScreenColumns)
        << '|';
  }
  return out << "\ncursor at " << screenshot.cursor.column << ", " << screenshot.cursor.row << '\n';
}

Screenshot screen() {
  const std::span<const platform::Cell> cells = platform::screen_cells();
  return {{cells.begin(), cells.end()}, platform::cursor()};
}

}  // namespace test
