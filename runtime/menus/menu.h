#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "runtime/input/key.h"
#include "runtime/windows/window_manager.h"

// What a program's menus are, and who may choose from them.

namespace runtime {

inline constexpr int kLastMenuNumber = 255;
inline constexpr std::size_t kShortcutLength = 3;

/// No item above this second level is available to anybody.
inline constexpr int kSecondLevelLimit = 9;

/// Files store these letters. What `Command` and `Quit` do is up to the program.
enum class ItemKind : char {
  Plain = ' ',
  SubMenu = 'M',
  Jump = 'J',  ///< opens a menu by its short-cut, without being that menu's parent
  Command = 'P',
  Quit = 'Q',
  Inactive = 'I',  ///< shown, but never chosen
  Routine = 'R',   ///< stays current after its short-cut has run it
};

struct MenuItem {
  int column = 2;  ///< of the text in the menu's window; a blank goes in front of it
  int row = 1;
  std::string text;
  int hot_key_position = 1;  ///< in `text`, from 1
  ItemKind kind = ItemKind::Plain;
  std::string target;  ///< the number of a menu or a command, as text
  int level = 0;       ///< the access level that the operator must reach
  int second_level = 0;
  std::string shortcut = "   ";  ///< padded with blanks
  std::string help_image;        ///< a window image; empty when the item has no help

  /// Carried for the program; the menus make nothing of them.
  std::string first_note;
  std::string second_note;
  char extra = 'N';
};

struct ItemColours {
  Attribute available = on(LightGrey, Black);
  Attribute unavailable = on(DarkGrey, Black);
  Attribute hot_key = on(White, Black);
  Attribute highlight = on(Black, LightGrey);
};

struct Menu {
  WindowLayout layout;  ///< its number is the menu's; changes show when the menu is next opened
  ItemColours item_colours;
  bool bar = false;             ///< horizontal; otherwise a pull-down
  std::vector<MenuItem> items;  ///< fixed once the menu is in a `MenuSystem`

  OwnedWindow window;               ///< null while the menu is closed
  MenuItem* remembered = nullptr;   ///< becomes current when the menu does
  MenuItem* highlighted = nullptr;  ///< drawn so in the window
  int parent = 0;                   ///< the menu it was opened from; 0 for none

  int number() const { return layout.number; }
};

struct Shortcut {
  Menu* menu = nullptr;
  MenuItem* item = nullptr;
};

struct MenuSystem {
  std::string file_name;  ///< the file to load; afterwards its full path
  OwnedWindow top_line;
  OwnedWindow bottom_line;
  std::map<int, Menu> menus;  ///< by number

  Menu* current_menu = nullptr;      ///< null when nothing is loaded
  MenuItem* current_item = nullptr;  ///< null also in a menu without items

  /// Above 0 while a step along a bar should drop the pull-down of the item it reaches.
  int pull_down_count = 0;

  /// Added to every menu's position.
  int origin_column = 0;
  int origin_row = 0;

  int rows_needed = 0;
  std::vector<Shortcut> shortcuts;
  std::vector<Key> shortcut_keys;  ///< the keys that begin a short-cut
};

/// Where the two run-time libraries' menus differ.
struct MenuProfile {
  /// For the mouse, a bar ends before any inactive items at its right.
  bool mouse_stops_before_inactive = false;
  /// A menu file that opens but cannot be read ends the program.
  bool read_fault_is_fatal = false;
};

MenuProfile& menu_profile();

/// Starts the modules beneath the menus. Later calls do nothing.
void init_menu_runtime();

/// Null when that menu is not loaded.
Menu* find_menu(MenuSystem& system, int number);

/// Takes the place of any menu with the same number, and remembers its first item.
Menu& add_menu(MenuSystem& system, Menu menu);

/// Makes the menu current, with its remembered item. Nothing is drawn.
void make_menu_current(MenuSystem& system, Menu& menu);

/// The number of the menu that the item opens, or of the command that it runs.
int target_number(const MenuItem& item);

/// `SubMenu` and `Jump` do.
bool opens_menu(const MenuItem& item);

/// The letter as the item's text has it; 0 when the position lies outside the text.
char hot_key_letter(const MenuItem& item);

/// Whether the current operator may choose the item.
bool item_available(const MenuItem& item);

/// The item `steps` places after `item` (before it when negative), going round the menu, which must
/// have items. An item that is not the menu's stands for its first.
MenuItem* item_after(Menu& menu, const MenuItem* item, int steps);

/// The menu's first item that names the loaded menu `number`; else its last item, if it has any.
MenuItem* find_item_for_submenu(MenuSystem& system, Menu& menu, int number);

/// Closes every window of the system and forgets its menus. The file name stays.
void free_menus(MenuSystem& system);

}  // namespace runtime
