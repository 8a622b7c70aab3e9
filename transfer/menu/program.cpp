/*
 * Runs the program from start to end: it sets up the libraries, loads the menu, builds the
 * windows, and then reads and handles keys until the user confirms that he wants to quit. Keys
 * reach a menu entry by Enter, a hot key or a shortcut, and all three end in run_menu_entry.
 * Quitting is a request in wants_to_quit, which run_key_loop puts to the user before it leaves.
 * Both the normal end and a missing menu go through tidy_up.
 */
#include "transfer/menu/program.h"

#include <string>

#include "platform/program.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/fields/exit_keys.h"
#include "runtime/input/keyboard.h"
#include "runtime/manual/manual.h"
#include "runtime/menus/drawing.h"
#include "runtime/menus/selection.h"
#include "runtime/menus/shortcuts.h"
#include "runtime/system/global_space.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"
#include "transfer/export/export.h"
#include "transfer/import/import.h"
#include "transfer/menu/main_screen.h"
#include "transfer/menu/procedures.h"
#include "transfer/shell/messages.h"
#include "transfer/shell/selection.h"
#include "transfer/shell/shared_screens.h"
#include "transfer/shell/viewer.h"
#include "utility_runtime/keystrokes.h"
#include "utility_runtime/parent_block.h"
#include "utility_runtime/start_up.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr double kMissingMenuSeconds = 2;

struct MainMenu {
  MenuSystem system;
  bool wants_to_quit = false;
};

void run_menu_entry(MainMenu& menu, const MenuItem& item) {
  switch (item.kind) {
    case ItemKind::SubMenu: return enter_submenu(menu.system, target_number(item));
    case ItemKind::Command: return run_menu_procedure(target_number(item), menu.system);
    case ItemKind::Quit: menu.wants_to_quit = true; break;
    default: break;
  }
}

void run_current_item(MainMenu& menu) {
  const MenuItem* item = menu.system.current_item;
  // An item of level 3 runs for an access level of 3 or more; below that, Enter does nothing.
  if (item != nullptr && access_level() >= item->level) run_menu_entry(menu, *item);
}

/// Down opens a pull-down, unless it is only the mouse drifting.
Key read_menu_key(const MenuSystem& system) {
  const Key key = read_upper_case_key();
  // Relies on a current menu, which run_xfero makes sure of before the key loop starts.
  const bool on_pull_down = system.current_menu->bar && system.current_item != nullptr &&
                            system.current_item->kind == ItemKind::SubMenu;
  return key == Key::Down && on_pull_down && !input_flags().mouse_key ? Key::Enter : key;
}

void handle_key(MainMenu& menu, Key key) {
  MenuSystem& system = menu.system;
  // Comes before the switch, so a key that starts a shortcut never gets its plain meaning below.
  if (starts_shortcut(system, key)) {
    return select_by_typed_letters(
        key, system, [&](MenuSystem& /*system*/, MenuItem& item) { run_menu_entry(menu, item); });
  }
  switch (key) {
    case Key::Enter: return run_current_item(menu);
    // Esc goes up one menu. When there is none to go up to, leave_submenu gives false and Esc
    // becomes a request to quit.
    case Key::Esc: menu.wants_to_quit = !leave_submenu(system); break;
    case Key::AltX: menu.wants_to_quit = true; break;
    case Key::AltV: return ask_saver_delay();
    case Key::F1: return show_item_help(system);
    case Key::Home: return go_to_first_item(system);
    case Key::End: return go_to_last_item(system);
    case Key::Up: return next_selectable_item(system, MenuDirection::Previous);
    case Key::Down: return next_selectable_item(system, MenuDirection::Next);
    case Key::Left: return menu_step(system, MenuDirection::Previous);
    case Key::Right: return menu_step(system, MenuDirection::Next);
    default:
      // A hot key selects its item and runs it at once, without Enter.
      if (select_by_hot_key(key, system)) run_current_item(menu);
  }
}

bool confirm_quit() {
  const bool has_parent = utility_runtime::parent_block_inherited();
  const Answer answer =
      input_box({.prompt = has_parent ? "Return to Main Menu (Y/N)" : "Quit Program [Y/N]",
                 .picture = "U",
                 .default_value = "Y"});
  // Y is the default, so accepting the box unchanged quits; Esc or any other answer goes back to
  // the menu.
  return !answer.cancelled() && answer.value == "Y";
}

void run_key_loop(MainMenu& menu) {
  draw_menu(menu.system, menu.system.current_menu);
  do {
    // Cleared on each pass, or a request that was declined would bring the question back after the
    // next key.
    menu.wants_to_quit = false;
    // The last key may have changed the selection, so its names are written again before the next
    // one is read.
    refresh_status_lines(menu.system);
    highlight_current_item(menu.system);
    const Key key = read_menu_key(menu.system);
    // A message stays up until a key is pressed. It has to go before that key is handled, or a new
    // message from the handling would be closed unread.
    close_error_line();
    handle_key(menu, key);
  } while (!(menu.wants_to_quit && confirm_quit()));
}

void open_manuals() {
  // The second manual is tried when the first cannot be opened. A failure of both is ignored, and
  // the program runs on.
  if (!manual_open_load_close("KVMANUAL.MAN")) {
    static_cast<void>(manual_open_load_close("UTILITY.MAN"));
  }
}

void start_program() {
  utility_runtime::start_utility_library();
  init_shell_unit();
  utility_runtime::install_keystroke_hooks();
  open_manuals();
  clear_screen_and_background();
  add_field_exit_key(Key::AltX);
}

void tidy_up(MenuSystem& system) {
  free_menus(system);
  // Colours are saved on the way out, whether or not the user changed them.
  write_colour_file();
  clear_screen_and_background();
}

[[noreturn]] void fail_without_menu(MenuSystem& system) {
  // Made before tidy_up, because it uses the file name held in the menu system. The same text is
  // shown on the screen and then, once that is cleared, given to fail_program.
  const std::string problem = system.file_name + " - FILE NOT FOUND";
  write_window_text(centre_in_width(problem, screen_columns()), on(White, Black), 1,
                    platform::kStandardRows, kWholeScreen);
  // Waits two seconds at most, so the program also ends when nobody is at the keyboard.
  wait_seconds_or_key(kMissingMenuSeconds);
  tidy_up(system);
  platform::fail_program(problem);
}

}  // namespace

void run_xfero() {
  start_program();
  MainMenu menu;
  // Does not return without a menu, so all that follows can count on a current one. The colour
  // file has also been read by then, before the windows are built.
  if (!load_main_menu(menu.system)) fail_without_menu(menu.system);
  build_all_windows({shared_windows(), viewer_windows(), import_windows(), export_windows()});
  redraw_all_windows();
  run_key_loop(menu);
  tidy_up(menu.system);
}

}  // namespace transfer
