/*
 * Reads one menu item and the help that may follow it. The item's own statement is taken in a
 * fixed order: text, action, options. After that the source may hold a help window drawn in full,
 * or lines of prose that prose_window lays out and frames. Both kinds end as a window image in the
 * item, and an item without help gets none.
 */
#include "tools/menu_item_source.h"

#include <algorithm>
#include <vector>

#include "runtime/menus/shortcuts.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/coded_text.h"
#include "tools/menu_layout.h"
#include "tools/prose.h"
#include "tools/window_source.h"

namespace tools {
namespace {

using namespace runtime;

constexpr char kHotKeyMark = '&';
constexpr char kHelpMark = '>';
constexpr int kHighestLevel = 9;
constexpr int kWidestHelpText = 60;
constexpr int kNarrowestHelp = 36;  // leaves room in the frame for the hint at the manual

// Takes the marks out while it copies. `E&xit` becomes "Exit" with hot key position 2, counted
// from 1, and `A && B` becomes "A & B" without a hot key. If several letters are marked, the last
// one counts.
void read_text(Statement& statement, MenuItem& item) {
  const std::string marked = statement.text(platform::kScreenColumns);
  for (std::size_t at = 0; at < marked.size(); ++at) {
    if (marked[at] == kHotKeyMark) {
      if (++at == marked.size()) statement.fail("a hot key must follow the &");
      if (marked[at] != kHotKeyMark) item.hot_key_position = static_cast<int>(item.text.size()) + 1;
    }
    item.text += marked[at];
  }
  if (item.text.empty()) statement.fail("an item needs a text");
  // That character has the code that opens an escape in coded text, so it cannot stand for itself.
  if (item.text.find(kEscape) != std::string::npos) {
    statement.fail("a no-break space is not allowed");
  }
}

void read_action(Statement& statement, MenuItem& item) {
  const std::string action = statement.word();
  if (action == "opens" || action == "jumps-to") {
    item.kind = action == "opens" ? ItemKind::SubMenu : ItemKind::Jump;
    // The target is text for all kinds: a name here, the digits of a number from 1 to 32767 for
    // commands and routines. Quit and inactive items leave it alone.
    item.target = statement.word();
  } else if (action == "command" || action == "routine") {
    item.kind = action == "command" ? ItemKind::Command : ItemKind::Routine;
    item.target = std::to_string(statement.number(1, INT16_MAX));
  } else if (action == "quit" || action == "inactive") {
    item.kind = action == "quit" ? ItemKind::Quit : ItemKind::Inactive;
  } else {
    statement.fail("expected opens, command, quit, inactive, jumps-to or routine");
  }
}

void read_options(Statement& statement, MenuItem& item) {
  // The order is fixed: a level written behind the short-cut is not recognised.
  if (statement.accept("level")) item.level = statement.number(0, kHighestLevel);
  if (statement.accept("shortcut")) {
    const std::string letters = upper_case_text(statement.text(kShortcutLength));
    // The test for empty comes first, because front() needs a character. The letters are already
    // capitals when alt_key sees them.
    if (letters.empty() || !has_no_blank(letters) || alt_key(letters.front()) == Key::None) {
      statement.fail("a short-cut begins with a letter or digit and holds no blank");
    }
    item.shortcut = fit_to_width(letters, kShortcutLength);
  }
  statement.finish();
}

/// The lines that begin with the mark, without it and the blank behind it.
std::vector<Line> read_help_lines(Source& source) {
  std::vector<Line> lines;
  // The mark may be indented. Reading stops at the first statement without it, which stays in the
  // source for the caller.
  while (source.has_statement() && trim_view(source.peek_line()->text).starts_with(kHelpMark)) {
    Line& line = lines.emplace_back(source.take_line());
    line.text.erase(0, line.text.find(kHelpMark) + 1);
    // Removes one blank only, so that deeper indentation in the help survives: `>   x` keeps two
    // blanks.
    if (line.text.starts_with(' ')) line.text.erase(0, 1);
  }
  return lines;
}

Window prose_window(const std::string& title, const std::vector<Line>& lines,
                    const HelpColours& colours) {
  const std::vector<Row> rows =
      set_prose(lines, {.width = kWidestHelpText, .plain = colours.text, .strong = colours.strong});
  const int height = static_cast<int>(rows.size());
  // The two rows held back are for the frame. The failure is reported at lines.front(), so the
  // caller must pass at least one line.
  if (height == 0 || height > platform::kStandardRows - 2) {
    lines.front().fail("the help is empty, or too long for the screen");
  }
  int width = std::max(kNarrowestHelp, static_cast<int>(title.size()));
  // The 2 added are a blank column on each side of the text.
  for (const Row& row : rows) width = std::max(width, static_cast<int>(row.size()) + 2);

  Window window({.area = centred_area(width, height, platform::kStandardRows),
                 .colours = {colours.text, colours.frame, kShadow},
                 .title = title});
  for (int row = 1; row <= height; ++row) {
    // Starts at column 2 to leave the left blank column free. The cells of a row must lie next to
    // each other for this copy to work.
    std::copy(rows[row - 1].begin(), rows[row - 1].end(), &window.cells[window.cell_index(2, row)]);
  }
  return window;
}

}  // namespace

MenuItem read_menu_item(Statement& statement, Source& source, const Palette& palette,
                        const HelpColours& help_colours) {
  MenuItem item;
  read_text(statement, item);
  read_action(statement, item);
  read_options(statement, item);

  // Help may come as `help window`, as `help` with a title, or as marked lines with no help
  // statement at all; in the last case the item's text serves as the title.
  std::optional<Statement> help = source.accept("help");
  if (help && help->accept("window")) {
    help->finish();
    item.help_image = window_image(read_window(source, palette));
    return item;
  }
  const std::string title = help ? help->text(Title::kMaxLength - 2) : trim(item.text);
  if (help) help->finish();
  const std::vector<Line> lines = read_help_lines(source);
  // A help statement promises lines, so their absence is a mistake. Without the statement it only
  // means that the item has no help.
  if (help && lines.empty()) help->fail("lines that begin with > must follow");
  if (!lines.empty()) {
    item.help_image = window_image(prose_window(' ' + title + ' ', lines, help_colours));
  }
  return item;
}

}  // namespace tools
