#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/menus/menu.h"

namespace contacts {

inline constexpr std::string_view kMenuFileName = "TCUA.MEN";

/// Where the user was when another menu file was started.
struct MenuPlace {
  std::string file_name;
  int menu_number = 0;
  std::string item_text;
  std::string directory;
};

struct ContactMenus {
  runtime::MenuSystem system;
  std::vector<MenuPlace> callers;  ///< the latest last
  bool quit = false;               ///< ends the main loop
};

/// False when there is no menu afterwards.
bool load_contact_menu(ContactMenus& menus);

/// Opens the current item's menu, runs its command, or asks whether to quit.
void run_menu_item(ContactMenus& menus);

void ask_to_quit(ContactMenus& menus);

/// Puts the menus of another file in place of those loaded, after changing to the directory that
/// the current item's first note names. If that cannot be done, all is as it was.
void start_menu_system(ContactMenus& menus, std::string_view file_name);

}  // namespace contacts
