/*
 * Loads menu files, runs the current item and asks about quitting. Starting another menu file
 * replaces the loaded menus, so the user's place is first saved as texts and numbers, from which
 * return_to can rebuild it if the new file fails. On success the place joins `callers` instead.
 */
#include "contacts/commands/menu_items.h"

#include <utility>

#include "contacts/commands/commands.h"
#include "platform/result.h"
#include "runtime/dialogs/dos_command.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/menus/drawing.h"
#include "runtime/menus/loader.h"
#include "runtime/menus/selection.h"
#include "runtime/system/paths.h"
#include "runtime/text/strings.h"

namespace contacts {
namespace {

using namespace runtime;

bool load_menus_of(MenuSystem& system, std::string_view file_name) {
  system.file_name = file_name;
  load_menu_file(system);
  // Success is judged by the current menu, which the loader leaves null when it has none to offer.
  return system.current_menu != nullptr;
}

void return_to(const MenuPlace& place, MenuSystem& system) {
  // The directory comes first, because the file name may be relative to it.
  change_directory_full(place.directory);
  if (!load_menus_of(system, place.file_name)) return;
  open_menu_chain(system, place.menu_number);
  for (MenuItem& item : system.current_menu->items) {
    // The reload has made new items, so the old one is found by its text. Should two items share
    // it, the later one wins.
    if (item.text == place.item_text) system.current_item = &item;
  }
}

}  // namespace

bool load_contact_menu(ContactMenus& menus) { return load_menus_of(menus.system, kMenuFileName); }

void run_menu_item(ContactMenus& menus) {
  MenuSystem& system = menus.system;
  if (system.current_menu == nullptr || system.current_item == nullptr) return;
  const int number = target_number(*system.current_item);
  switch (system.current_item->kind) {
    case ItemKind::SubMenu: enter_submenu(system, number); break;
    case ItemKind::Command: run_command(static_cast<Command>(number), system); break;
    case ItemKind::Quit: ask_to_quit(menus); break;
    default: break;
  }
}

void ask_to_quit(ContactMenus& menus) {
  const Answer answer = input_box({.prompt = "Quit Database {Y/N/Esc} ?",
                                   .picture = "U",
                                   .default_value = "Y",
                                   .validator = accept_yes_no});
  // A Y is not enough, since the box starts out with Y: a cancelled box means no, whatever its
  // value.
  menus.quit = answer.value == "Y" && !answer.cancelled();
}

void start_menu_system(ContactMenus& menus, std::string_view file_name) {
  MenuSystem& system = menus.system;
  if (system.current_item == nullptr) return;
  // Copies rather than pointers, because loading another file replaces the menus that they would
  // point into.
  MenuPlace place{.file_name = system.file_name,
                  .menu_number = system.current_menu->number(),
                  .item_text = system.current_item->text,
                  .directory = current_directory_of_drive().value_or("")};

  const std::string directory = trim(system.current_item->first_note);
  if (!directory.empty() && !change_directory_full(directory)) {
    // Nothing has been loaded yet, so the menus and the callers need no restoring.
    show_dos_exec_error(static_cast<int>(platform::DosError::PathNotFound));
  } else if (load_menus_of(system, file_name)) {
    // Recorded only after a successful load, so a failed start leaves no caller behind.
    menus.callers.push_back(std::move(place));
    draw_menu(system, system.current_menu);
  } else {
    return_to(place, system);
  }
}

}  // namespace contacts
