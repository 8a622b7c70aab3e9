/*
 * Compiles the source of a menu file into its bytes. Statements are first gathered into a
 * FileDraft, in which each menu takes the colours in force when its heading is read. Checks across
 * menus wait until the source is at its end, so an item may open a menu that is defined further
 * down. Target names must become numbers before lay_out_menus runs, because it follows the targets
 * by number. The finished menus then move into a MenuFile, which is turned into bytes.
 */
#include "tools/menu_source.h"

#include <algorithm>
#include <set>
#include <utility>

#include "runtime/menus/menu_file.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "tools/menu_item_source.h"
#include "tools/menu_layout.h"
#include "tools/window_source.h"

namespace tools {
namespace {

using namespace runtime;

/// The colours of the menus that follow.
struct MenuStyle {
  WindowColours window{on(Black, LightGrey)};
  ItemColours items{.available = on(Black, LightGrey),
                    .unavailable = on(DarkGrey, LightGrey),
                    .hot_key = on(Red, LightGrey),
                    .highlight = on(Black, Cyan)};
  HelpColours help;
};

// What has been read so far. A menu's number is its position in `menus` plus 1, so the order must
// not change.
struct FileDraft {
  Palette palette;
  MenuStyle style;
  ScreenSettings settings;
  // Kept for check_positions, which can judge the positions only when both status windows are
  // known.
  std::optional<Line> last_position;
  std::optional<Window> top_line;
  std::optional<Window> bottom_line;
  std::vector<MenuDraft> menus;
};

void read_use(Statement& use, FileDraft& file) {
  MenuStyle& style = file.style;
  // The pointers lead into file.style, so a `use` changes the menus that follow; those already
  // read hold their own copies.
  const std::pair<std::string_view, Attribute*> parts[] = {
      {"fill", &style.window.fill},        {"frame", &style.window.frame},
      {"item", &style.items.available},    {"unavailable", &style.items.unavailable},
      {"hot-key", &style.items.hot_key},   {"highlight", &style.items.highlight},
      {"help", &style.help.text},          {"help-frame", &style.help.frame},
      {"help-strong", &style.help.strong},
  };
  const std::string name = use.word();
  for (const auto& [part, attribute] : parts) {
    if (part != name) continue;
    *attribute = file.palette.read(use);
    use.finish();
    return;
  }
  use.fail("a menu has no part '" + name + "'");
}

// The pointer is good only until another menu is added to file.menus.
const MenuDraft* find_draft(const FileDraft& file, std::string_view name) {
  const auto found = std::find_if(file.menus.begin(), file.menus.end(),
                                  [&](const MenuDraft& draft) { return draft.name == name; });
  return found == file.menus.end() ? nullptr : &*found;
}

// The clauses have a fixed order: name, title, `at` with column and row, and for a bar `framed`. A
// clause out of order is left over and makes finish() fail.
MenuDraft read_heading(Statement& heading, bool bar, const FileDraft& file) {
  MenuDraft draft{.name = heading.word(), .line = heading.line()};
  if (find_draft(file, draft.name) != nullptr) heading.fail("there is such a menu already");
  // Keeps the number given below within kLastMenuNumber.
  if (std::ssize(file.menus) == kLastMenuNumber) heading.fail("there are too many menus");
  draft.menu.bar = bar;
  draft.menu.item_colours = file.style.items;

  WindowLayout& layout = draft.menu.layout;
  layout.number = static_cast<std::uint8_t>(file.menus.size() + 1);
  layout.colours = file.style.window;
  // Two characters of the title's length are kept for the blanks around it.
  if (heading.next_is_text()) layout.title = ' ' + heading.text(Title::kMaxLength - 2) + ' ';
  draft.placed = heading.accept("at");
  if (draft.placed) {
    layout.area.column = heading.number(1, platform::kScreenColumns);
    // Only the general limit is tested here. The file's own number of rows may be set further
    // down, so check_fits tests against that later.
    layout.area.row = heading.number(1, platform::kMostRows);
  } else if (bar) {
    // No item gives a bar its place, and size_bar derives the width from the column.
    heading.fail("expected 'at' and the bar's column and row");
  }
  // Must follow the copying of the window colours, which would overwrite the shadow.
  if (!bar) layout.colours.shadow = kShadow;
  if (bar && !heading.accept("framed")) layout.frame = kNoFrame;
  heading.finish();
  return draft;
}

void read_items(Source& source, const FileDraft& file, MenuDraft& draft) {
  while (true) {
    std::optional<Statement> statement = source.accept("item");
    if (statement) {
      draft.menu.items.push_back(read_menu_item(*statement, source, file.palette, file.style.help));
    } else if (statement = source.accept("rule"); statement) {
      statement->finish();
      if (draft.menu.bar) statement->fail("a bar has no rules");
      // The text stays empty here and is filled in by size_pull_down, once the menu's width is
      // known.
      draft.menu.items.push_back({.kind = ItemKind::Inactive});
    } else {
      break;
    }
    // One line is stored for a rule as well as for an item, so that both lists keep the same
    // indexes.
    draft.item_lines.push_back(statement->line());
  }
  if (draft.menu.items.empty() || draft.menu.items.front().kind == ItemKind::Inactive) {
    draft.line.fail("a menu begins with an item that can be chosen");
  }
}

void read_statement(Source& source, FileDraft& file) {
  // The caller's has_statement() has already moved to a statement, so there is a line to look at.
  const Line line = *source.peek_line();
  // Looks at a copy of the line and consumes nothing; accept_screen_setting still has to take the
  // statement itself.
  if (Statement(line).accept("position")) file.last_position = line;
  // The two accept functions return false when the statement is not theirs, which leaves it for
  // the code below.
  if (file.palette.accept_definition(source)) return;
  if (accept_screen_setting(source, file.palette, file.settings)) return;

  Statement statement = source.statement();
  const std::string keyword = statement.word();
  if (keyword == "use") {
    read_use(statement, file);
  } else if (keyword == "top-line" || keyword == "bottom-line") {
    statement.finish();
    std::optional<Window>& window = keyword == "top-line" ? file.top_line : file.bottom_line;
    if (window) statement.fail("there is such a window already");
    window = read_window(source, file.palette);
  } else if (keyword == "bar" || keyword == "menu") {
    MenuDraft draft = read_heading(statement, keyword == "bar", file);
    read_items(source, file, draft);
    // The menu is added only after its items are read, so find_draft sees finished menus and the
    // number from read_heading matches the position here.
    file.menus.push_back(std::move(draft));
  } else {
    statement.fail("unexpected '" + keyword + "'");
  }
}

/// Calls `visit` with each item that can be chosen, and its line.
template <class Visit>
void for_each_item(MenuDraft& draft, Visit visit) {
  for (std::size_t i = 0; i < draft.menu.items.size(); ++i) {
    MenuItem& item = draft.menu.items[i];
    if (item.kind != ItemKind::Inactive) visit(item, draft.item_lines[i]);
  }
}

// Replaces the menu's name in each opening item by its number in decimal: a target that names the
// third menu becomes "3". Run it once only, as the names are gone afterwards.
void number_targets(const FileDraft& file, MenuDraft& draft) {
  for_each_item(draft, [&](MenuItem& item, const Line& line) {
    if (!opens_menu(item)) return;
    const MenuDraft* below = find_draft(file, item.target);
    if (below == nullptr) line.fail("there is no menu '" + item.target + "'");
    item.target = std::to_string(below->menu.number());
  });
}

// Hot keys need to differ only within one menu, and case does not count: `s` and `S` clash.
void check_hot_keys(MenuDraft& draft) {
  std::set<char> taken;
  for_each_item(draft, [&](const MenuItem& item, const Line& line) {
    if (!taken.insert(upper_case_char(hot_key_letter(item))).second) {
      line.fail("this hot key is taken: put an & before another letter");
    }
  });
}

/// Of two short-cuts that begin alike, the shorter would hide the longer.
void check_shortcuts(MenuDraft& draft, std::vector<std::string>& taken) {
  for_each_item(draft, [&](const MenuItem& item, const Line& line) {
    // Blanks at the ends do not count, and an item with nothing else has no short-cut.
    const std::string letters = trim(item.shortcut);
    if (letters.empty()) return;
    for (const std::string& other : taken) {
      if (letters.starts_with(other) || other.starts_with(letters)) {
        line.fail("this short-cut clashes with \"" + other + "\"");
      }
    }
    taken.push_back(letters);
  });
}

// Compares the positions with what usable_positions makes of them; a difference means that one
// lies outside its window. A window that the source leaves out is replaced by the default area.
void check_positions(const FileDraft& file) {
  const StatusPositions& given = file.settings.positions;
  const StatusPositions usable =
      usable_positions(given, file.top_line ? file.top_line->area : kDefaultTopLine,
                       file.bottom_line ? file.bottom_line->area : kDefaultBottomLine);
  // Without a `position` statement there is no line to blame, and nothing is reported.
  if (!file.last_position) return;
  if (usable.date != given.date || usable.clock != given.clock) {
    file.last_position->fail("the date and the clock must lie in the top-line window");
  }
  if (usable.data_set != given.data_set || usable.lock_keys != given.lock_keys) {
    file.last_position->fail("the data set and the lock keys must lie in the bottom-line window");
  }
}

}  // namespace

std::string compile_menu_file(Source& source) {
  FileDraft draft;
  while (source.has_statement()) read_statement(source, draft);
  if (draft.menus.empty()) source.fail("expected a bar or a menu");

  // Declared outside the loop so that the short-cuts of one menu are compared with those of the
  // next.
  std::vector<std::string> shortcuts;
  for (MenuDraft& menu : draft.menus) {
    number_targets(draft, menu);
    check_hot_keys(menu);
    check_shortcuts(menu, shortcuts);
  }
  check_positions(draft);
  lay_out_menus(draft.menus, draft.settings.rows);

  MenuFile file{.rows_needed = draft.settings.rows,
                .background = draft.settings.backdrop,
                .positions = draft.settings.positions};
  if (draft.top_line) file.top_line_image = window_image(*draft.top_line);
  if (draft.bottom_line) file.bottom_line_image = window_image(*draft.bottom_line);
  // Moves the menus out, so the drafts must not be used for layout or checks after this.
  for (MenuDraft& menu : draft.menus) file.menus.push_back(std::move(menu.menu));
  return menu_file_bytes(file);
}

}  // namespace tools
