/*
 * Sets up the screen and then turns keys into menu moves and commands until the user quits.
 * follow_next_key makes one round: it moves off a protected item, highlights, waits and hands the
 * key to handle_key. The arrow and page keys depend on whether the bar or a pull-down is current
 * and whether the screen is a list. Keys that stand for commands pass through in_reach, so that
 * they open nothing the menus withhold. The helpers dereference current_menu, so a menu must be
 * loaded before the first round.
 */
#include "contacts/commands/main_loop.h"

#include <string>

#include "contacts/commands/commands.h"
#include "contacts/commands/editing.h"
#include "contacts/commands/menu_items.h"
#include "contacts/commands/navigation.h"
#include "contacts/commands/past_due.h"
#include "contacts/commands/status_line.h"
#include "contacts/screens/calendar.h"
#include "contacts/screens/screen_windows.h"
#include "contacts/screens/status_clock.h"
#include "platform/program.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/fields/exit_keys.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/menus/drawing.h"
#include "runtime/menus/selection.h"
#include "runtime/system/global_space.h"
#include "runtime/text/strings.h"

namespace contacts {
namespace {

using namespace runtime;

// Does not return, which lets set_up_screen carry on after a failed load without a branch of its
// own.
[[noreturn]] void fail_to_load(std::string_view message, std::string_view file_name) {
  show_error_box(text_concat_list({message, " [", file_name, "]"}));
  platform::fail_program(text_concat_list({"Cannot load ", file_name}));
}

bool load_windows(WindowSet& set, std::string_view extension) {
  // The name is set before loading, so that a failure message can quote it.
  set.name = text_concat_list({kApplicationName, extension});
  return load_screen_set(set) == ScreenLoad::Loaded;
}

/// On a taller screen, a menu on the bottom row stays there, and its pull-downs with it.
void keep_menu_at_bottom(MenuSystem& system) {
  if (system.current_menu->layout.area.row == platform::kStandardRows) {
    // If the standard were 25 rows, a screen of 43 would give 43 - 25 = 18, and the menu's row 25
    // would land on row 43.
    system.origin_row = screen_rows() - platform::kStandardRows;
  }
}

void set_up_screen(ContactMenus& menus) {
  if (!load_contact_menu(menus)) fail_to_load(" No Files Found ", kMenuFileName);
  if (!load_windows(screen_set(), ".KVW")) fail_to_load("NOT ENOUGH MEMORY", screen_set().name);
  keep_menu_at_bottom(menus.system);
  show_status_line();
  if (screen_set().background) screen_set().background->shown = true;
  // The result is ignored on purpose of the flow: unlike the menus and windows above, the help set
  // may be absent and the program still starts.
  load_windows(help_set(), ".KVH");

  redraw_all_windows();
  set_window_shown(true, screen_window(Screen::Contacts));
  first_in_set(FileId::Contacts);
  draw_menu(menus.system, menus.system.current_menu);
}

bool on_bar(const MenuSystem& system) { return system.current_menu->bar; }

bool item_is_protected(const MenuSystem& system) {
  // An item of level 3 is closed to level 2 and open to level 3. No current item counts as
  // unprotected.
  return system.current_item != nullptr && access_level() < system.current_item->level;
}

// Makes one move and does not check where it landed, so follow_next_key tests the item again after
// reading the key.
void leave_protected_item(MenuSystem& system) {
  if (!item_is_protected(system)) return;
  if (on_bar(system)) {
    menu_step(system, MenuDirection::Next);
  } else {
    next_selectable_item(system, MenuDirection::Next);
  }
}

/// A command that the menus offer only above the operator's level is out of reach of its key too.
bool in_reach(Command command, const MenuSystem& system) {
  // Turns true once an item for the command has been found but was not available. One available
  // item anywhere settles the matter at once.
  bool offered = false;
  for (const auto& [number, menu] : system.menus) {
    for (const MenuItem& item : menu.items) {
      if (item.kind != ItemKind::Command || target_number(item) != static_cast<int>(command)) {
        continue;
      }
      if (item_available(item)) return true;
      offered = true;
    }
  }
  // A command that no menu lists is therefore allowed: its key is the one way to it, and no item
  // sets a level.
  return !offered;
}

void run_key_command(Command command, MenuSystem& system) {
  if (in_reach(command, system)) {
    run_command(command, system);
  } else {
    beep(Beep::Chirp);
  }
}

// In a pull-down the arrows choose items. On the bar they move through the records, or through the
// contacts where the screen is not a list.
void step_vertically(MenuDirection direction, MenuSystem& system) {
  const bool down = direction == MenuDirection::Next;
  if (!on_bar(system)) {
    next_selectable_item(system, direction);
  } else if (is_list(current_file())) {
    run_key_command(down ? Command::Next : Command::Previous, system);
  } else {
    // This move bypasses run_command, so it has to note the previous contact itself.
    noting_previous_contact([down] { move_contact(down ? Move::Next : Move::Previous); });
  }
}

// A list is paged whichever menu is current. On other screens these keys do the same as the
// arrows.
void page_vertically(MenuDirection direction, MenuSystem& system) {
  if (is_list(current_file())) {
    run_key_command(direction == MenuDirection::Next ? Command::PageDown : Command::PageUp, system);
  } else {
    step_vertically(direction, system);
  }
}

void open_notes_from(const MenuSystem& system) {
  if (on_bar(system) && is_consistent(current_file())) {
    open_notes();
  } else {
    beep(Beep::Chirp);
  }
}

void handle_key(Key key, ContactMenus& menus) {
  MenuSystem& system = menus.system;
  switch (key) {
    case Key::Enter:
      if (!item_is_protected(system)) run_menu_item(menus);
      break;
    case Key::Esc:
      // Esc climbs out one menu at a time, and asks about quitting only when there is no submenu
      // to leave.
      if (!leave_submenu(system)) ask_to_quit(menus);
      break;
    case Key::AltX: ask_to_quit(menus); break;
    case Key::AltV: run_key_command(Command::SaverDelay, system); break;
    case Key::F1: show_menu_item_help(system); break;
    case Key::F2: calendar_popup(today_serial()); break;
    case Key::F3: open_notes_from(system); break;
    case Key::Up: step_vertically(MenuDirection::Previous, system); break;
    case Key::Down: step_vertically(MenuDirection::Next, system); break;
    case Key::PgUp: page_vertically(MenuDirection::Previous, system); break;
    case Key::PgDn: page_vertically(MenuDirection::Next, system); break;
    case Key::Left: menu_step(system, MenuDirection::Previous); break;
    case Key::Right: menu_step(system, MenuDirection::Next); break;
    case Key::Ins: run_key_command(Command::Add, system); break;
    case Key::Del: run_key_command(Command::Delete, system); break;
    default:
      // A hot key selects and runs in one stroke, without Enter.
      if (select_by_hot_key(key, system)) run_menu_item(menus);
  }
}

void follow_next_key(ContactMenus& menus) {
  // Done before highlighting, so that the highlight does not rest on a protected item while
  // another can be reached.
  leave_protected_item(menus.system);
  highlight_current_item(menus.system);
  status_clock_wait();
  const Key key = read_upper_case_key();

  const bool always_allowed = key == Key::AltX || key == Key::AltL || key == Key::Esc;
  if (item_is_protected(menus.system) && !always_allowed) {
    show_error_box("All Items Are Protected - You MUST Log On, (Alt-L), OR Quit, (Alt-X)");
  }
  handle_key(key, menus);  // a key that leads elsewhere, to another menu say, still works
}

}  // namespace

void main_loop() {
  add_field_exit_key(Key::AltX);
  ContactMenus menus;
  set_up_screen(menus);
  // The review can lead to another contact's item, so this too has to note the contact that was
  // shown before.
  noting_previous_contact(warn_of_past_due_items);
  while (!menus.quit) follow_next_key(menus);

  // `quit` is tested only between keys, so the command that was running has finished before the
  // menus are freed.
  free_menus(menus.system);
  close_all_windows();
}

}  // namespace contacts
