/*
 * Sets source lines as rows of coloured cells. Lines are first grouped into blocks; then the
 * labels of neighbouring table rows are padded to one width, and each block is wrapped behind its
 * label. The padding must come before the wrapping, because a label's length is also the indent of
 * the rows below it. Blocks and letters point to the caller's lines, which must outlive them, so
 * that an error can name the line it comes from.
 */
#include "tools/prose.h"

#include <algorithm>

#include "platform/code_page.h"
#include "runtime/text/strings.h"

namespace tools {
namespace {

using platform::Cell;
using runtime::trim;

constexpr std::string_view kVerbatimIndent = "    ";
constexpr std::string_view kListMark = "- ";
constexpr char kTableMark = '|';
// Wrapping breaks only at ordinary blanks, so words joined by this one stay together. set_prose
// turns it into a blank at the end.
constexpr char kNoBreakSpace = U'\u00A0'_pc;
constexpr std::size_t kTableGap = 2;

/// A character, and the line to blame for it.
struct Letter {
  char character;
  const Line* line;
};

using Text = std::vector<Letter>;

enum class Kind { Gap, Paragraph, ListItem, TableRow, Verbatim };

// A verbatim line is stored wholly in `label`, which wrap copies as it is: its blanks stay and its
// marks are not read. A gap has neither label nor text and becomes one empty row.
struct Block {
  Kind kind;
  const Line* line;
  Row label;  ///< hangs in front of the text
  Text text;
};

void append(Text& text, std::string_view words, const Line& line) {
  // Joins a continued line to the text with a blank, as if both were one line.
  if (!text.empty()) text.push_back({' ', &line});
  for (const char character : words) text.push_back({character, &line});
}

void append(Row& row, const Row& more) { row.insert(row.end(), more.begin(), more.end()); }

Block table_row(const Line& line, const ProseStyle& style) {
  // The search starts behind the label's first character, which may itself be a bar.
  const std::size_t bar = line.text.find(kTableMark, 3);
  if (bar == std::string::npos) line.fail("a table row is: | label | text");
  // In `| Esc | leaves` the second bar is at index 6; the label becomes "Esc" and the text
  // "leaves".
  Block block{Kind::TableRow, &line, row_of(trim(line.text.substr(1, bar - 1)), style.strong)};
  append(block.text, trim(line.text.substr(bar + 1)), line);
  return block;
}

Block begin_block(const Line& line, const ProseStyle& style) {
  const std::string_view text = line.text;
  if (text.empty()) return {Kind::Gap, &line};
  // Tested before the other marks, so an indented line that begins with a bar or a dash stays
  // verbatim.
  if (text.starts_with(kVerbatimIndent)) {
    return {Kind::Verbatim, &line, row_of(text.substr(kVerbatimIndent.size()), style.plain)};
  }
  if (text.starts_with(kTableMark)) return table_row(line, style);

  const bool listed = text.starts_with(kListMark);
  Block block{listed ? Kind::ListItem : Kind::Paragraph, &line};
  if (listed) block.label = row_of("∙ "_pc, style.strong);
  // Skips the list mark by the label's length: both are two characters long. A paragraph has no
  // label, so nothing is skipped.
  append(block.text, trim(text.substr(block.label.size())), line);
  return block;
}

/// Gaps come singly, and only between other blocks.
std::vector<Block> read_blocks(const std::vector<Line>& lines, const ProseStyle& style) {
  std::vector<Block> blocks;
  for (const Line& line : lines) {
    const Block block = begin_block(line, style);
    // The start counts as a gap, which drops gaps in front of the first block.
    const Kind before = blocks.empty() ? Kind::Gap : blocks.back().kind;
    // A plain line continues the paragraph, list item or table row before it. After a gap or a
    // verbatim line it begins a new paragraph.
    if (block.kind == Kind::Paragraph && before != Kind::Gap && before != Kind::Verbatim) {
      append(blocks.back().text, trim(line.text), line);
    } else if (block.kind != Kind::Gap || before != Kind::Gap) {
      blocks.push_back(block);
    }
  }
  if (!blocks.empty() && blocks.back().kind == Kind::Gap) blocks.pop_back();
  return blocks;
}

// Each run of adjacent table rows is aligned by itself. Labels of 3 and 6 characters are both
// padded to 8.
void align_tables(std::vector<Block>& blocks, const ProseStyle& style) {
  const auto in_table = [](const Block& block) { return block.kind == Kind::TableRow; };
  for (auto first = blocks.begin(); first != blocks.end();) {
    const auto end = std::find_if_not(first, blocks.end(), in_table);
    std::size_t widest = 0;
    for (auto row = first; row != end; ++row) widest = std::max(widest, row->label.size());
    for (auto row = first; row != end; ++row) {
      row->label.resize(widest + kTableGap, Cell{' ', style.plain});
    }
    first = std::find_if(end, blocks.end(), in_table);
  }
}

/// Turns *strong* words and [references] into colours. A doubled mark stands for itself.
Row apply_marks(const Text& text, const ProseStyle& style) {
  Row row;
  for (auto at = text.begin(); at != text.end(); ++at) {
    const char mark = at->character;
    const bool is_link = mark == '[' && style.follow_link;
    const bool is_mark = mark == '*' || is_link;
    // A mark followed by its like gives one plain character, and the second is skipped. Without
    // follow_link, `[` is no mark and passes through singly.
    if (!is_mark || (at + 1 != text.end() && at[1].character == mark)) {
      row.push_back({mark, style.plain});
      if (is_mark) ++at;
      continue;
    }
    // Remembers the line of the opening mark, since the search for the closing one may run on to
    // the end of the text.
    const Line& line = *at->line;
    const char closing = is_link ? ']' : mark;
    std::string marked;
    for (++at; at != text.end() && at->character != closing; ++at) marked += at->character;
    if (at == text.end()) line.fail(std::string("the closing ") + closing + " is missing");
    append(row, row_of(marked, is_link ? style.link : style.strong));
    // The added words are plain and are not searched for marks.
    if (is_link) append(row, row_of(style.follow_link(marked, line), style.plain));
  }
  return row;
}

void wrap(const Block& block, const ProseStyle& style, std::vector<Row>& rows) {
  const auto is_blank = [](const Cell& cell) { return cell.character == ' '; };
  const Row text = apply_marks(block.text, style);
  const std::size_t indent = block.label.size();

  rows.push_back(block.label);
  for (auto word = text.begin(); word != text.end();) {
    const auto end = std::find_if(word, text.end(), is_blank);
    // The 1 is the blank before the word. At a width of 20, a row of 15 cells takes a word of 4
    // but not one of 5. A row without text yet takes its word however long, so that no empty row
    // arises; set_prose then reports the excess.
    if (std::ssize(rows.back()) + 1 + (end - word) > style.width && rows.back().size() > indent) {
      rows.emplace_back(indent, Cell{' ', style.plain});
    }
    // Copies the blank from the text, so that one between strong words keeps their colour. A row
    // with text has had a word before this one, so word[-1] exists.
    if (rows.back().size() > indent) rows.back().push_back(word[-1]);
    rows.back().insert(rows.back().end(), word, end);
    word = std::find_if_not(end, text.end(), is_blank);
  }
}

}  // namespace

std::vector<Row> set_prose(const std::vector<Line>& lines, const ProseStyle& style) {
  std::vector<Block> blocks = read_blocks(lines, style);
  align_tables(blocks, style);

  std::vector<Row> rows;
  for (const Block& block : blocks) {
    wrap(block, style, rows);
    // Checked after each block, while the line to blame is known. Overlong words, labels and
    // verbatim lines end up here.
    if (std::any_of(rows.begin(), rows.end(),
                    [&](const Row& row) { return std::ssize(row) > style.width; })) {
      block.line->fail("this does not fit into " + std::to_string(style.width) + " columns");
    }
  }
  for (Row& row : rows) {
    for (Cell& cell : row) {
      if (cell.character == kNoBreakSpace) cell.character = ' ';
    }
  }
  return rows;
}

Row row_of(std::string_view text, platform::Attribute attribute) {
  Row row;
  for (const char character : text) row.push_back({character, attribute});
  return row;
}

}  // namespace tools
