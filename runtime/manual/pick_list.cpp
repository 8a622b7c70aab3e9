/*
 * Offers a bar-separated line of texts as a centred menu and returns the chosen item's text. The
 * parts become lettered items, the menu is sized around them, and a key loop moves the highlight
 * until Enter or Esc ends it.
 */
#include "runtime/manual/pick_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/dialogs/message_box.h"
#include "runtime/input/keyboard.h"
#include "runtime/manual/manual_file.h"
#include "runtime/menus/drawing.h"
#include "runtime/menus/selection.h"
#include "runtime/text/lines.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr WindowColours kListColours{on(White, Black), on(LightBlue, Black), kShadow};
constexpr ItemColours kChoiceColours{.available = on(Cyan, Black),
                                     .unavailable = on(LightGrey, Black),
                                     .hot_key = on(Yellow, Black),
                                     .highlight = on(Black, LightGrey)};

std::vector<MenuItem> lettered_items(std::string_view line) {
  const int longest_text = screen_columns() - 4;
  std::vector<MenuItem> items;
  for (const std::string_view part : split_text(line, kCrossReferenceSeparator)) {
    // A blank part uses up no letter: "X| |Y" gives "A - X" and "B - Y".
    if (is_blank_text(part) || items.size() == kMostCrossReferences) continue;
    const int place = static_cast<int>(items.size());
    const std::string text = static_cast<char>('A' + place) + (" - " + trim(part));
    items.push_back({.row = place + 1, .text = text.substr(0, longest_text)});
  }
  return items;
}

Menu centred_menu(std::vector<MenuItem> items) {
  Area area{.height = static_cast<int>(items.size())};
  for (const MenuItem& item : items) {
    area.width = std::max(area.width, static_cast<int>(item.text.size()) + 2);
  }
  // On 80 columns, a longest text of 20 makes a width of 22 and column 30, with 29 columns free on
  // both sides.
  area.column = (screen_columns() - area.width) / 2 + 1;
  area.row = (screen_rows() - area.height) / 2 + 1;
  return {.layout = {.area = area, .colours = kListColours, .number = 1},
          .item_colours = kChoiceColours,
          .items = std::move(items)};
}

}  // namespace

std::string choose_cross_reference(std::string_view line) {
  std::vector<MenuItem> items = lettered_items(line);
  // An empty list must not reach the menu, where Enter reads the current item.
  if (items.empty()) {
    show_error_box("Sorry, No Cross References on this Page");
    return {};
  }
  MenuSystem list;
  make_menu_current(list, add_menu(list, centred_menu(std::move(items))));
  draw_menu(list, list.current_menu);
  while (true) {
    highlight_current_item(list);
    switch (const Key key = read_upper_case_key()) {
      case Key::Enter: return list.current_item->text;
      case Key::Esc: return {};
      case Key::Up: next_selectable_item(list, MenuDirection::Previous); break;
      case Key::Down: next_selectable_item(list, MenuDirection::Next); break;
      // A letter does not choose by itself; the loop goes on and Enter is still needed.
      default: select_by_hot_key(key, list);
    }
  }
}

}  // namespace runtime
