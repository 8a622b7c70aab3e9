#pragma once

#include "runtime/menus/menu.h"

namespace runtime {

/// Opens the menu's window and draws its items, none highlighted. An open one only comes to the
/// top. A null menu, and one that does not fit the screen, are left alone.
void draw_menu(const MenuSystem& system, Menu* menu);

void close_menu_window(Menu* menu);

/// Moves the highlight of the current menu's window to the current item, available or not.
void highlight_current_item(MenuSystem& system);

/// The item's help as a hidden window; null when it has none.
[[nodiscard]] OwnedWindow open_item_help(const MenuItem& item);

/// Shows the current item's help, or the box that says there is none, until a key.
void show_menu_item_help(const MenuSystem& system);

}  // namespace runtime
