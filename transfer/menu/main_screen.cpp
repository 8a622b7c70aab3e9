/*
 * Loads the menu file, paints the main screen in the user's colours and changes those colours on
 * request. The settings live in colours(), and apply_colours carries them into the two line
 * windows and the layouts of the menus. It also needs the colours from before the change, because
 * the key line is recoloured by comparing its cells with the old ones. A menu window that is
 * already open takes on new colours when open_menu_chain opens it again.
 */
#include "transfer/menu/main_screen.h"

#include "runtime/dialogs/colour_picker.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/fields/editor.h"
#include "runtime/menus/drawing.h"
#include "runtime/menus/loader.h"
#include "runtime/menus/selection.h"
#include "runtime/system/own_program.h"
#include "runtime/text/strings.h"
#include "transfer/shell/screen_text.h"
#include "transfer/shell/selection.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr Position kStatusLinesAt{18, 19};

/// The key line as the menu file draws it.
constexpr Colours kAsDrawn{.key_line_keys = on(White, Black),
                           .key_line_text = on(Black, LightGrey)};

// Each follower keeps its own foreground and takes over the background of the source.
void share_background(Attribute source, std::initializer_list<Attribute*> followers) {
  for (Attribute* follower : followers) {
    *follower = platform::on_background_of(*follower, source);
  }
}

void recolour(Window* window, Attribute text, Attribute frame) {
  if (window == nullptr) return;
  // The frame colour is set first, so that it is in place when the window is recoloured.
  window->colours.frame = frame;
  recolour_window(text, window);
}

/// In one pass, since one of the new colours may be the other old one.
void recolour_key_line(Window* line, const Colours& before) {
  if (line == nullptr) return;
  for (Cell& cell : line->cells) {
    if (cell.attribute == before.key_line_keys) {
      cell.attribute = colours().key_line_keys;
    } else if (cell.attribute == before.key_line_text) {
      cell.attribute = colours().key_line_text;
    }
  }
}

/// Menus that are open keep their colours until they are opened again.
void apply_colours(MenuSystem& system, const Colours& before) {
  const Colours& chosen = colours();
  recolour(system.top_line, chosen.screen_text, chosen.screen_frame);
  recolour_key_line(system.bottom_line, before);
  for (auto& [number, menu] : system.menus) {
    menu.layout.colours.fill = chosen.menu_fill;
    menu.layout.colours.frame = chosen.menu_frame;
    menu.item_colours.available = chosen.menu_items;
    menu.item_colours.hot_key = chosen.hot_keys;
    menu.item_colours.highlight = chosen.menu_highlight;
    // Unavailable items have no setting of their own here: they keep their foreground and follow
    // the background of the menu.
    share_background(chosen.menu_fill, {&menu.item_colours.unavailable});
  }
  redraw_all_windows();
}

// Works on a copy, so the caller can still turn the result down. A new screen or menu background
// also reaches the colours that are shown on it; a choice for any other slot changes that slot
// alone.
Colours with_choice(Colours changed, Attribute Colours::*slot, Attribute choice) {
  changed.*slot = choice;
  if (slot == &Colours::screen_text) {
    share_background(choice, {&changed.status_lines, &changed.screen_frame});
  } else if (slot == &Colours::menu_fill) {
    share_background(choice, {&changed.menu_frame, &changed.hot_keys, &changed.menu_items});
  }
  return changed;
}

}  // namespace

bool load_main_menu(MenuSystem& system) {
  system.file_name = find_own_program_name().directory + "XFERO.DMU";
  load_menu_file(system);
  read_colour_file();
  // The cells still have the colours of the menu file at this point, so kAsDrawn is what they must
  // be compared with, not the colours just read.
  apply_colours(system, kAsDrawn);
  return system.current_menu != nullptr;
}

void refresh_status_lines(const MenuSystem& system) {
  if (!system.top_line) return;
  const Selection& names = selection();
  int row = 0;
  for (const std::string& line : {fit_to_width(names.path, kPathWidth),
                                  fit_to_width(names.definition_name, kDefinitionNameWidth),
                                  fit_to_width(names.data_file_name, kDataFileNameWidth)}) {
    // The path, the definition and the data file go to rows 19, 20 and 21, each from column 18.
    write_text(line, kStatusLinesAt.moved(0, row++), system.top_line, colours().status_lines);
  }
}

void choose_colour(Attribute Colours::*slot, MenuSystem& system) {
  // A copy, not a reference: colours() is overwritten below, and apply_colours needs the old
  // values after that.
  const Colours before = colours();
  const ColourParts parts =
      slot == &Colours::menu_items ? ColourParts::Foreground : ColourParts::ForegroundAndBackground;
  const Attribute choice = pick_colour(parts, before.*slot, before.screen_text, before.help_text);
  // After Esc the value in choice is not a choice, so nothing may be stored.
  if (field_editor().last_key == Key::Esc) return;

  // The key line's two kinds of cells are told apart by nothing but their colours.
  const Colours after = with_choice(before, slot, choice);
  const bool is_key_line = slot == &Colours::key_line_keys || slot == &Colours::key_line_text;
  // If both were equal, the next recolouring would take every such cell for a key, since that test
  // comes first, and the two kinds could not be parted again.
  if (is_key_line && after.key_line_keys == after.key_line_text) return;

  colours() = after;
  apply_colours(system, before);
  open_menu_chain(system, system.current_menu->number());
}

void show_item_help(const MenuSystem& system) {
  if (system.current_item == nullptr) return;
  const OwnedWindow help = open_item_help(*system.current_item);
  if (!help) return;
  recolour(help, colours().help_text, colours().help_frame);
  show_help_window(help);
}

void hide_main_screen(MenuSystem& system) {
  set_window_shown(false, system.top_line);
  set_window_shown(false, system.bottom_line);
  // The two lines are merely hidden, but the menu windows are closed. That is why show_main_screen
  // opens the chain up to the current menu again, which requires that there is a current menu.
  for (auto& [number, menu] : system.menus) close_menu_window(&menu);
}

void show_main_screen(MenuSystem& system) {
  set_window_shown(true, system.top_line);
  set_window_shown(true, system.bottom_line);
  open_menu_chain(system, system.current_menu->number());
}

}  // namespace transfer
