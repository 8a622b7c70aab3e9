/*
 * Moves the selection through loaded menus, and opens and closes their windows as it goes. The
 * shared state is in `MenuSystem`: the current menu and item, the remembered item and parent
 * number of a menu, and `pull_down_count`, which is above zero while a pull-down closed on the way
 * along a bar is still to be dropped again. Single steps look for the nearest available item
 * through `find_item`, while `open_menu_chain` rebuilds a whole path from the topmost menu down.
 * Parent numbers are recorded on the way down, and leaving a menu follows them back.
 */
#include "runtime/menus/selection.h"

#include <algorithm>
#include <vector>

#include "runtime/input/keyboard.h"
#include "runtime/menus/drawing.h"
#include "runtime/text/national.h"

namespace runtime {
namespace {

bool has_selection(const MenuSystem& system) {
  return system.current_menu != nullptr && !system.current_menu->items.empty() &&
         system.current_item != nullptr;
}

// Writes the choice to the menu as well, so that the menu keeps it while another one is current.
// Needs a current menu.
void select(MenuSystem& system, MenuItem* item) {
  system.current_item = item;
  system.current_menu->remembered = item;
}

/// Goes once round the menu, beginning with `start`. Null when no item is wanted.
template <class Wanted>
MenuItem* find_item(Menu& menu, const MenuItem* start, MenuDirection direction, Wanted wanted) {
  for (int steps = 0; steps < std::ssize(menu.items); ++steps) {
    MenuItem* item = item_after(menu, start, steps * static_cast<int>(direction));
    if (wanted(*item)) return item;
  }
  return nullptr;
}

// The search begins one item past the current one, which is therefore tested last: with four items
// and the third current, Next tries the fourth, the first, the second and then the third. When
// none is available the current item stays.
void select_nearest_available(MenuSystem& system, MenuDirection direction) {
  Menu& menu = *system.current_menu;
  const MenuItem* start = item_after(menu, system.current_item, static_cast<int>(direction));
  MenuItem* found = find_item(menu, start, direction, item_available);
  select(system, found != nullptr ? found : system.current_item);
}

/// Whether the mouse is pushing `item` against that end of its menu.
bool mouse_at_end(Menu& menu, const MenuItem* item, MenuDirection direction) {
  if (!input_flags().mouse_key || menu.items.empty()) return false;
  if (direction == MenuDirection::Previous) return item == &menu.items.front();
  if (item == &menu.items.back()) return true;
  // On a bar the profile can let the mouse stop earlier, at the last item that is not inactive:
  // when the last two of five items are inactive, the third is the end.
  if (!menu.bar || !menu_profile().mouse_stops_before_inactive) return false;
  return item == find_item(menu, &menu.items.back(), MenuDirection::Previous,
                           [](const MenuItem& each) { return each.kind != ItemKind::Inactive; });
}

// The parent number is read before `make_menu_current`, since `current_menu` is the opened menu
// itself afterwards.
void open_below_current(MenuSystem& system, Menu& menu) {
  menu.parent = system.current_menu->number();
  draw_menu(system, &menu);
  make_menu_current(system, menu);
}

// The item is remembered before the parent becomes current, because `current_menu` and
// `current_item` then belong to the parent.
void close_and_return(MenuSystem& system, Menu& parent) {
  close_menu_window(system.current_menu);
  system.current_menu->remembered = system.current_item;
  make_menu_current(system, parent);
}

// Called while `pull_down_count` is above zero. An item without a sub-menu leaves the count alone,
// so a later step along the bar tries again: closing a pull-down makes the count 1, it stays 1 on
// a plain item, and it is 0 again once a pull-down has dropped.
void drop_pull_down(MenuSystem& system) {
  if (system.current_item->kind != ItemKind::SubMenu) return;
  Menu* below = find_menu(system, target_number(*system.current_item));
  if (below == nullptr || below->bar) return;
  // A menu that already has a window is not opened a second time; its whole chain is closed and
  // drawn afresh.
  if (below->window != nullptr) {
    open_menu_chain(system, below->number());
    return;
  }
  highlight_current_item(system);
  open_below_current(system, *below);
  --system.pull_down_count;
}

void step_along_bar(MenuSystem& system, MenuDirection direction) {
  if (!has_selection(system)) return;
  if (mouse_at_end(*system.current_menu, system.current_item, direction)) return;
  select_nearest_available(system, direction);
  if (system.pull_down_count > 0) drop_pull_down(system);
}

/// The `SubMenu` item that opens `below`, looking from the remembered item on.
MenuItem* item_leading_to(Menu& menu, const Menu& below) {
  // Starting at the remembered item settles which one counts when several items open the same
  // menu.
  return find_item(menu, menu.remembered, MenuDirection::Next, [&](const MenuItem& item) {
    return item.kind == ItemKind::SubMenu && target_number(item) == below.number();
  });
}

/// The first menu with an item that opens `menu`.
Menu* search_parent(MenuSystem& system, const Menu& menu) {
  for (auto& [number, candidate] : system.menus) {
    if (number < kLastMenuNumber && item_leading_to(candidate, menu) != nullptr) return &candidate;
  }
  return nullptr;
}

/// The menu and all those above it, the topmost first. A parent is searched for only until a menu
/// is reached that has been opened before: from there on the way it was opened holds.
std::vector<Menu*> chain_down_to(MenuSystem& system, Menu& lowest) {
  std::vector<Menu*> chain{&lowest};
  for (bool searching = true;;) {
    Menu& menu = *chain.front();
    // Once false, `searching` stays false. If menu 7 was never opened and an item of menu 3 leads
    // to it, the search finds 3; if 3 has parent 1 recorded, that number is followed, and the
    // chain is 1, 3, 7.
    searching = searching && menu.window == nullptr && menu.parent == 0;
    Menu* parent = searching ? search_parent(system, menu) : find_menu(system, menu.parent);
    // A parent that is already in the chain ends it, since menus that lead to each other would
    // otherwise keep the loop going for ever.
    if (parent == nullptr || std::count(chain.begin(), chain.end(), parent) > 0) return chain;
    menu.parent = parent->number();
    chain.insert(chain.begin(), parent);
  }
}

}  // namespace

void next_selectable_item(MenuSystem& system, MenuDirection direction) {
  if (!has_selection(system) || system.current_menu->bar) return;
  if (mouse_at_end(*system.current_menu, system.current_item, direction)) return;
  select_nearest_available(system, direction);
}

void menu_step(MenuSystem& system, MenuDirection direction) {
  if (!has_selection(system)) return;
  if (!system.current_menu->bar) {
    Menu* bar = find_menu(system, system.current_menu->parent);
    // The mouse is tested against the bar before anything closes, so that pushing at the end
    // leaves the pull-down open. A pull-down whose parent is not a bar is left alone.
    if (bar == nullptr || !bar->bar || mouse_at_end(*bar, bar->remembered, direction)) return;
    close_and_return(system, *bar);
    ++system.pull_down_count;
  }
  step_along_bar(system, direction);
}

void go_to_first_item(MenuSystem& system) {
  if (has_selection(system)) system.current_item = &system.current_menu->items.front();
}

void go_to_last_item(MenuSystem& system) {
  if (!has_selection(system)) return;
  // One step back from the first item goes round to the last, and the search continues upwards
  // from there. The first item stays selected when none is available.
  go_to_first_item(system);
  select_nearest_available(system, MenuDirection::Previous);
}

bool select_by_hot_key(Key key, MenuSystem& system) {
  if (!has_selection(system) || key_character(key) == '\0') return false;
  const auto matches = [&](const MenuItem& item) {
    return upper_case_char(hot_key_letter(item)) == key_character(key) && item_available(item);
  };
  Menu& menu = *system.current_menu;
  // Beginning after the current item lets repeated presses go through the items that share a
  // letter.
  MenuItem* found =
      find_item(menu, item_after(menu, system.current_item, 1), MenuDirection::Next, matches);
  if (found == nullptr) return false;

  select(system, found);
  highlight_current_item(system);
  return std::count_if(menu.items.begin(), menu.items.end(), matches) == 1;
}

void open_menu_chain(MenuSystem& system, int number) {
  Menu* lowest = find_menu(system, number);
  if (lowest == nullptr) return;
  // Worked out before the windows close, because whether a menu has a window helps decide how its
  // parent is found.
  const std::vector<Menu*> chain = chain_down_to(system, *lowest);

  for (auto& entry : system.menus) close_menu_window(&entry.second);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    Menu& menu = *chain[i];
    // The lowest menu is the last of the chain, so `i + 1` is read only for menus with another
    // below them. The lowest keeps its own remembered item.
    MenuItem* leading = &menu == lowest ? nullptr : item_leading_to(menu, *chain[i + 1]);
    if (leading != nullptr) menu.remembered = leading;
    draw_menu(system, &menu);
    make_menu_current(system, menu);
    highlight_current_item(system);
  }
}

void enter_submenu(MenuSystem& system, int number) {
  Menu* below = find_menu(system, number);
  if (system.current_menu == nullptr || below == nullptr) return;
  if (below->window != nullptr) {
    open_menu_chain(system, number);
    return;
  }
  select(system, system.current_item);
  open_below_current(system, *below);
  system.pull_down_count = 0;
}

bool leave_submenu(MenuSystem& system) {
  if (system.current_menu == nullptr) return false;
  Menu* parent = find_menu(system, system.current_menu->parent);
  if (parent == nullptr) return false;
  close_and_return(system, *parent);
  // At zero, steps along a bar drop no pull-down until `menu_step` has closed another one.
  system.pull_down_count = 0;
  if (parent->window == nullptr) draw_menu(system, parent);
  return true;
}

}  // namespace runtime
