/*
 * Sizes the menus of one source file and gives them and their items places on the screen. Sizes
 * come first, because placing a menu needs its width and height; then the first menu is centred
 * unless it has a place, and the others are placed from the items that open them. Once the places
 * are known, unreached or ill-fitting menus are reported at their own source lines. Rows and
 * columns count from 1, and a menu's area excludes its frame.
 */
#include "tools/menu_layout.h"

#include <algorithm>

#include "runtime/text/strings.h"

namespace tools {
namespace {

using namespace runtime;

using platform::kScreenColumns;

/// The blank in front of an item's text, and the blank or arrow behind it.
constexpr int kItemMargins = 2;
constexpr int kWidestBarGap = 2;

int length_of(const MenuItem& item) { return static_cast<int>(item.text.size()); }

int frame_width(const Menu& menu) { return menu.layout.frame == kNoFrame ? 0 : 1; }

/// A bar is as far from the right edge of the screen as from the left.
void size_bar(MenuDraft& draft) {
  std::vector<MenuItem>& items = draft.menu.items;
  Area& area = draft.menu.layout.area;
  area.width = kScreenColumns - 2 * (area.column - 1);
  area.height = 1;

  int spare = area.width;
  for (const MenuItem& item : items) spare -= length_of(item) + kItemMargins;
  if (spare < 0) draft.line.fail("the bar is " + std::to_string(-spare) + " columns too short");

  // The caller must pass at least one item, or this divides by zero; read_items refuses a menu
  // without any.
  const int gap = std::min(spare / static_cast<int>(items.size()), kWidestBarGap);
  // Column 1 of the bar is the blank in front of the first item.
  int column = 2;
  for (MenuItem& item : items) {
    item.column = column;
    column += length_of(item) + kItemMargins + gap;
  }
}

void size_pull_down(Menu& menu) {
  Area& area = menu.layout.area;
  area.width = static_cast<int>(menu.layout.title.text().size());
  for (MenuItem& item : menu.items) {
    item.row = ++area.height;
    area.width = std::max(area.width, length_of(item) + kItemMargins + (opens_menu(item) ? 1 : 0));
  }
  // Rules wait for this second pass, because their length depends on the widest item.
  for (MenuItem& item : menu.items) {
    if (item.text.empty()) item.text = fill_text(area.width - kItemMargins, U'─'_pc);
  }
}

/// Under a bar's item, or over it where there is no room; to the right of a pull-down's.
void place_by_item(const Menu& parent, const MenuItem& item, int screen_rows, Menu& menu) {
  const Area& from = parent.layout.area;
  Area& area = menu.layout.area;
  // Leaves one row below the area for the frame.
  const int lowest_row = screen_rows - area.height;
  if (parent.bar) {
    // Steps over the bar's frame, if it has one, and the menu's own. Under an unframed bar in row
    // 1, the frame is in row 2 and the area starts in row 3.
    const int distance = frame_width(parent) + 2;
    area.column = from.column + item.column - 2;
    area.row = from.row + distance;
    if (area.row > lowest_row) {
      // The last row lands `distance` above the bar: for a bar in row 25 and a height of 5, the
      // area covers rows 19 to 23.
      area.row = from.row - distance - area.height + 1;
      menu.layout.colours.shadow = kNoShadow;  // it would fall on the bar
    }
  } else {
    // Two columns between the areas hold the two frames.
    area.column = from.right() + 3;
    area.row = std::min(from.row + item.row - 1, lowest_row);
  }
  // The lower limit is applied last, so a menu that is too wide starts in column 2 and check_fits
  // reports it.
  area.column = std::max(std::min(area.column, kScreenColumns - area.width), 2);
}

void check_fits(const MenuDraft& draft, int screen_rows) {
  const Area& area = draft.menu.layout.area;
  const int frame = frame_width(draft.menu);
  if (area.column - frame < 1 || area.right() + frame > kScreenColumns || area.row - frame < 1 ||
      area.bottom() + frame > screen_rows) {
    draft.line.fail("the menu does not fit the screen");
  }
}

/// The numbers of the menus in the order in which they are reached from the first, each placed.
std::vector<int> place_reachable(std::vector<MenuDraft>& drafts, int screen_rows) {
  std::vector<int> reached{1};
  // The list grows while it is walked, hence the index. A parent is placed before its items are
  // followed, and a menu opened by several items goes beside the first one found.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const Menu& parent = drafts[reached[next] - 1].menu;
    for (const MenuItem& item : parent.items) {
      const int number = target_number(item);
      if (!opens_menu(item) || std::count(reached.begin(), reached.end(), number) > 0) continue;
      MenuDraft& below = drafts[number - 1];
      if (!below.placed) place_by_item(parent, item, screen_rows, below.menu);
      reached.push_back(number);
    }
  }
  return reached;
}

}  // namespace

void lay_out_menus(std::vector<MenuDraft>& drafts, int screen_rows) {
  for (MenuDraft& draft : drafts) {
    if (draft.menu.bar) {
      size_bar(draft);
    } else {
      size_pull_down(draft.menu);
    }
  }
  Area& top = drafts.front().menu.layout.area;
  if (!drafts.front().placed) top = centred_area(top.width, top.height, screen_rows);

  const std::vector<int> reached = place_reachable(drafts, screen_rows);
  for (const MenuDraft& draft : drafts) {
    // This comes before check_fits, since an unreached menu may have no place to check.
    if (std::count(reached.begin(), reached.end(), draft.menu.number()) == 0) {
      draft.line.fail("no item leads to this menu");
    }
    check_fits(draft, screen_rows);
  }
}

Area centred_area(int width, int height, int screen_rows) {
  // An odd column or row left over goes to the right or the bottom.
  return {(kScreenColumns - width) / 2 + 1, (screen_rows - height) / 2 + 1, width, height};
}

}  // namespace tools
