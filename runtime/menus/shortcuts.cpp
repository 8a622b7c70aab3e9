/*
 * Finds menu items by short-cuts typed from any menu, and opens their sub-menus or runs them.
 * `build_shortcut_list` fills the list and the set of keys that can begin a short-cut;
 * `select_by_typed_letters` then matches keys against that list, reading more as needed, and acts
 * on the item found.
 */
#include "runtime/menus/shortcuts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/input/keyboard.h"
#include "runtime/menus/selection.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

/// Alt keys are numbered along the rows of the keyboard.
struct KeyRow {
  std::string_view characters;
  // Alt with the first character. The codes of a row must be consecutive: E is at place 2 of the
  // first row, so its key has the code of `AltQ` plus 2.
  Key first;
};

constexpr KeyRow kKeyRows[] = {
    {"QWERTYUIOP", Key::AltQ}, {"ASDFGHJKL", Key::AltA}, {"ZXCVBNM", Key::AltZ},
    {"12345678", Key::Alt1},   {"90-=", Key::Alt9},
};

constexpr std::string_view kOwnAltKeys = "./:;<>?@";

bool key_types(Key key, char character) {
  // `Key::None` is ruled out first, because `alt_key` gives it for characters without an Alt key
  // and the two would compare equal.
  return key != Key::None && (key == character_key(character) || key == alt_key(character));
}

/// Reads further keys for as long as a short-cut wants them. Null when the keys spell none.
const Shortcut* read_shortcut(Key key, const MenuSystem& system) {
  std::string typed;
  // Accepted letters stay in `typed`, and a key that does not fit is tried on the short-cuts that
  // follow. With AB and then AC in the list, A is taken at AB, a C fails there and then completes
  // AC.
  for (const Shortcut& shortcut : system.shortcuts) {
    const std::string_view letters = trim_right_view(shortcut.item->shortcut);
    while (letters.size() > typed.size() && letters.starts_with(typed) &&
           key_types(key, letters[typed.size()])) {
      typed += letters[typed.size()];
      if (letters.size() == typed.size() || letters[typed.size()] == ' ') return &shortcut;
      key = read_upper_case_key();
    }
  }
  return nullptr;
}

void run_item(MenuSystem& system, const Shortcut& chosen, const ItemRoutine& run) {
  const Menu* menu_before = system.current_menu;
  MenuItem* item_before = system.current_item;
  system.current_item = chosen.item;
  run(system, *chosen.item);

  if (chosen.item->kind == ItemKind::Routine) {
    chosen.menu->remembered = chosen.item;
    if (system.current_menu != chosen.menu) open_menu_chain(system, chosen.menu->number());
    // Set last, since opening the chain makes other items current.
    system.current_item = chosen.item;
  } else if (system.current_menu == menu_before) {
    // The former item returns only if the run stayed in the same menu; otherwise the menu it went
    // to keeps its own item.
    system.current_item = item_before;
  }
}

}  // namespace

Key alt_key(char character) {
  for (const KeyRow& row : kKeyRows) {
    const int place = char_pos(character, row.characters);
    if (place >= 0) return extended_key(key_code(row.first) + place);
  }
  return char_pos(character, kOwnAltKeys) >= 0 ? character_key(character) : Key::None;
}

// The entries point into the menus, so the list must be built again whenever menus or their items
// are replaced or moved in memory.
void build_shortcut_list(MenuSystem& system) {
  system.shortcuts.clear();
  system.shortcut_keys.clear();
  for (auto& entry : system.menus) {
    for (MenuItem& item : entry.second.items) {
      if (is_blank_text(item.shortcut) || item.kind == ItemKind::Inactive) continue;
      system.shortcuts.push_back({&entry.second, &item});
      const Key key = alt_key(item.shortcut.front());
      if (key != Key::None && !starts_shortcut(system, key)) system.shortcut_keys.push_back(key);
    }
  }
}

bool starts_shortcut(const MenuSystem& system, Key key) {
  return std::count(system.shortcut_keys.begin(), system.shortcut_keys.end(), key) > 0;
}

void select_by_typed_letters(Key key, MenuSystem& system, const ItemRoutine& run) {
  const Shortcut* chosen = read_shortcut(key, system);
  if (chosen == nullptr || !item_available(*chosen->item)) return;
  if (opens_menu(*chosen->item)) {
    // Must come before the chain opens: `item_leading_to` starts at the remembered item, so this
    // one is highlighted even if another item opens the same menu.
    chosen->menu->remembered = chosen->item;
    open_menu_chain(system, target_number(*chosen->item));
  } else {
    run_item(system, *chosen, run);
  }
}

}  // namespace runtime
