#pragma once

#include <string>
#include <vector>

#include "runtime/menus/menu.h"
#include "tools/source.h"

// Where menus and their items go on the screen.

namespace tools {

/// A menu as its source gives it: no size yet, and its items without places.
struct MenuDraft {
  std::string name;
  Line line;
  runtime::Menu menu;
  std::vector<Line> item_lines;  ///< one for each item
  bool placed = false;           ///< the column and row of the menu's area are settled
};

/// Sizes every menu and places its items. A pull-down that is not placed goes next to the item that
/// opens it, and the first menu into the middle of the screen. The drafts are in the order of their
/// numbers, from 1, and the items' targets are numbers. An inactive item without text becomes a
/// rule.
void lay_out_menus(std::vector<MenuDraft>& drafts, int screen_rows);

/// An area of this size in the middle of the screen.
runtime::Area centred_area(int width, int height, int screen_rows);

}  // namespace tools
