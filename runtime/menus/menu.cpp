/*
 * Holds the operations on a menu system that need no drawing: finding, adding and choosing menus,
 * testing items and stepping between them. Menus live in a map and items in a vector that stays
 * fixed, which lets the system refer to both by plain pointer. Those pointers last until the menu
 * is replaced or the system is freed.
 */
#include "runtime/menus/menu.h"

#include <algorithm>
#include <utility>

#include "platform/state.h"
#include "runtime/dialogs/start_up.h"
#include "runtime/system/global_space.h"
#include "runtime/text/numbers.h"

namespace runtime {

MenuProfile& menu_profile() { return platform::program_state<MenuProfile>(); }

void init_menu_runtime() { init_ui_runtime(); }

Menu* find_menu(MenuSystem& system, int number) {
  // A lookup with `[]` would add an empty menu for a number that is not loaded.
  const auto found = system.menus.find(number);
  return found == system.menus.end() ? nullptr : &found->second;
}

Menu& add_menu(MenuSystem& system, Menu menu) {
  Menu& added = system.menus[menu.number()];
  added = std::move(menu);
  // Set after the move, so that it points into the stored menu. Replacing a menu destroys its old
  // items, and pointers to those must be renewed.
  added.remembered = added.items.empty() ? nullptr : &added.items.front();
  return added;
}

void make_menu_current(MenuSystem& system, Menu& menu) {
  system.current_menu = &menu;
  system.current_item = menu.remembered;
}

int target_number(const MenuItem& item) { return text_to_long(item.target); }

bool opens_menu(const MenuItem& item) {
  return item.kind == ItemKind::SubMenu || item.kind == ItemKind::Jump;
}

char hot_key_letter(const MenuItem& item) {
  const int position = item.hot_key_position;
  // For "Open", position 1 gives 'O', while 0 and 5 give no letter.
  return position >= 1 && position <= std::ssize(item.text) ? item.text[position - 1] : '\0';
}

bool item_available(const MenuItem& item) {
  return access_level() >= item.level && item.second_level <= kSecondLevelLimit &&
         item.kind != ItemKind::Inactive;
}

MenuItem* item_after(Menu& menu, const MenuItem* item, int steps) {
  const auto count = std::ssize(menu.items);
  const auto found = std::find_if(menu.items.begin(), menu.items.end(),
                                  [&](const MenuItem& each) { return &each == item; });
  // An item not found has the place `count`, which the remainder turns into 0. An empty menu would
  // divide by zero.
  const auto place = (found - menu.items.begin() + steps) % count;
  // The remainder can be negative: one step back from the first of 5 items gives -1, and (-1 + 5)
  // % 5 is 4, the last.
  return &menu.items[(place + count) % count];
}

MenuItem* find_item_for_submenu(MenuSystem& system, Menu& menu, int number) {
  // If that menu is not loaded, the last item is the answer even when another item names the
  // number.
  if (find_menu(system, number) != nullptr) {
    for (MenuItem& item : menu.items) {
      if (target_number(item) == number) return &item;
    }
  }
  return menu.items.empty() ? nullptr : &menu.items.back();
}

void free_menus(MenuSystem& system) {
  // Everything but the name returns to its default, including the origin and `rows_needed`, so an
  // origin must be set after loading, not before.
  system = MenuSystem{.file_name = std::move(system.file_name)};
}

}  // namespace runtime
