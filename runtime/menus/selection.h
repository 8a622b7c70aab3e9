#pragma once

#include "runtime/input/key.h"
#include "runtime/menus/menu.h"

// Moving through loaded menus. The program reads the keys, runs the items, and calls
// `highlight_current_item` before it waits. Without a current menu nothing here does anything.
//
// Keys go round the ends of a menu; the mouse stops at them.

namespace runtime {

enum class MenuDirection { Previous = -1, Next = 1 };

/// Up and Down: the nearest available item of a pull-down. Nothing on a bar.
void next_selectable_item(MenuSystem& system, MenuDirection direction);

/// Left and Right: the nearest available item of a bar. From a pull-down under a bar it closes
/// that, steps along the bar, and drops the pull-down of the next item that has one.
void menu_step(MenuSystem& system, MenuDirection direction);

/// Home: the first item, available or not. The menu's remembered item stays.
void go_to_first_item(MenuSystem& system);

/// End: the last available item.
void go_to_last_item(MenuSystem& system);

/// Selects and highlights the next available item with this hot-key letter, given in upper case.
/// True when no other has it, so that the program may run the item.
bool select_by_hot_key(Key key, MenuSystem& system);

/// Closes all menus, then opens the menu `number` with all those above it. It becomes current.
void open_menu_chain(MenuSystem& system, int number);

/// Enter on a `SubMenu` item: opens the menu `number`, if it is loaded, below the current one.
void enter_submenu(MenuSystem& system, int number);

/// Esc: closes the current menu and goes back to its parent. False, and no change, without one.
bool leave_submenu(MenuSystem& system);

}  // namespace runtime
