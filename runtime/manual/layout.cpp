/*
 * Turns a manual's overview and index into rows grouped by screen. Overview entries become dotted
 * lines, parted by a gap where a later chapter begins. Index lines fill the left column, then the
 * right one, then a new screen. The page numbers found in the finished index rows are recorded
 * with their positions, so that a caller can tell where they stand.
 */
#include "runtime/manual/layout.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/coded_text.h"

namespace runtime {
namespace {

constexpr int kOverviewPageWidth = 5;
constexpr std::size_t kReferenceWidth = 4;

/// The most that one index line takes: a letter heading and two rows of its own.
constexpr int kMostRowsOfIndexLine = 3;

// With a width of 80, the page takes 5 characters and a blank, which leaves 74 for the title: a
// shorter one is filled with dots, a longer one is cut.
OverviewRow overview_row(const OverviewEntry& entry, int width) {
  const std::string page = pad_to_width(entry.page, kOverviewPageWidth, Justify::Right) + ' ';
  std::string title = entry.title;
  title.resize(std::max(width - static_cast<int>(page.size()), 0), '.');
  return {fit_to_width(title + page, width), leading_integer(entry.page)};
}

/// Adds the numbers that follow the commas of a row, whose first character is at `column`.
void add_references(std::string_view text, int column, int row, IndexTopic& entry) {
  for (auto comma = text.find(','); comma != std::string::npos; comma = text.find(',', comma + 1)) {
    // In "ENTRY, 3, 12" at column 1, the first field is " 3, ", cut at its comma to " 3". The
    // digit lies 7 characters in, so it stands in column 8.
    const std::string_view field = text.substr(comma + 1, kReferenceWidth);
    const std::string_view number = trim_view(field.substr(0, field.find(',')));
    if (number.empty()) continue;
    entry.references.push_back({.column = column + static_cast<int>(number.data() - text.data()),
                                .row = row,
                                .width = static_cast<int>(number.size()),
                                .page = leading_integer(remove_blanks(number))});
  }
}

void add_index_line(const std::string& line, bool right, int column_width, IndexScreen& screen) {
  std::vector<IndexRow>& rows = right ? screen.right : screen.left;
  IndexTopic entry{.text = line.substr(0, line.find(',')),
                   .in_right_column = right,
                   .row = static_cast<int>(rows.size()) + 1};
  for (const std::string& part : break_index_line(line, column_width)) {
    rows.push_back({text_copy_sub(part, 0, column_width)});
    add_references(rows.back().text, right ? column_width + 1 : 1, static_cast<int>(rows.size()),
                   entry);
  }
  if (!entry.references.empty()) screen.entries.push_back(std::move(entry));
}

}  // namespace

std::vector<OverviewScreen> lay_out_overview(const Manual& manual, int rows, int width) {
  std::vector<OverviewScreen> screens(1);
  int latest_chapter = 0;
  for (const OverviewEntry& entry : manual.overview) {
    const int chapter = leading_integer(entry.section);
    // The gap may overfill the screen: with 25 rows taken it becomes row 26, and the resize below
    // drops it again. The entry then opens the next screen without a gap.
    if (chapter > latest_chapter && !screens.back().empty()) screens.back().emplace_back();
    if (std::ssize(screens.back()) >= rows) {
      screens.back().resize(rows);
      screens.emplace_back();
    }
    // A new screen starts afresh from its first entry's chapter, even a lower one.
    latest_chapter = screens.back().empty() ? chapter : std::max(latest_chapter, chapter);
    screens.back().push_back(overview_row(entry, width));
  }
  return screens;
}

std::vector<IndexScreen> lay_out_index(const Manual& manual, int rows, int width) {
  const auto is_full = [&](const std::vector<IndexRow>& column) {
    return std::ssize(column) + kMostRowsOfIndexLine > rows;
  };
  std::vector<IndexScreen> screens(1);
  char letter = ' ';
  for (const std::string& line : manual.index) {
    if (is_full(screens.back().right)) screens.emplace_back();
    IndexScreen& screen = screens.back();
    // A full left column gets no more lines, so it stays full and the rest go right. Room is
    // tested before the heading is added, which keeps a heading with its line. With 25 rows, a
    // column is full from 23 on.
    const bool right = is_full(screen.left);

    if (!line.empty() && line.front() != ' ') {
      if (line.front() > letter) {
        const std::string heading{U'«'_pc, line.front(), U'»'_pc};
        (right ? screen.right : screen.left).push_back({.text = heading, .heading = true});
      }
      letter = line.front();
    }
    add_index_line(line, right, width / 2, screen);
  }
  return screens;
}

std::vector<std::string> break_index_line(const std::string& line, int column_width) {
  if (std::ssize(line) < column_width) return {line};
  // Before a comma near the column's end if there is one, so that no page number is split.
  const int comma = static_cast<int>(line.rfind(',', column_width - 2));
  // With a column of 40, a comma at 33 to 38 is the cut; otherwise, also when there is none (-1),
  // the cut is at 32.
  const int cut = comma >= column_width - 7 ? comma : column_width - 8;
  return {line.substr(0, cut), "  " + line.substr(cut)};
}

std::string pad_coded_text(const std::string& text, int width) {
  const auto cells = static_cast<int>(decode_text(text, kKeepAttribute).size());
  return text + fill_text(width - cells, ' ');
}

}  // namespace runtime
