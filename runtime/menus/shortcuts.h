#pragma once

#include <functional>

#include "runtime/input/key.h"
#include "runtime/menus/menu.h"

// A short-cut is up to three letters that reach an item from any menu. The first is typed with Alt.

namespace runtime {

/// Runs an item for the program. It must leave the menus loaded.
using ItemRoutine = std::function<void(MenuSystem&, MenuItem&)>;

/// What Alt with a capital, a digit, - or = gives. Each of ./:;<>?@ stands for itself, and any
/// other character gives `Key::None`.
Key alt_key(char character);

/// Collects the short-cuts of all menus. Loading does this.
void build_shortcut_list(MenuSystem& system);

bool starts_shortcut(const MenuSystem& system, Key key);

/// Reads the rest of the short-cut that `key` begins. When that names an available item, it opens
/// the item's sub-menu, or else hands the item to `run` while it is current.
void select_by_typed_letters(Key key, MenuSystem& system, const ItemRoutine& run);

}  // namespace runtime
