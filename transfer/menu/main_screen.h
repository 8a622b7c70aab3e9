#pragma once

#include "runtime/menus/menu.h"
#include "transfer/shell/colours.h"

// What the menu file puts on the screen, in the user's colours: the main screen with the status
// lines (its top-line window), the key line (its bottom-line window) and the menus.

namespace transfer {

/// Loads XFERO.DMU and XFERO.DEF from the program's directory. False when there is no menu.
bool load_main_menu(runtime::MenuSystem& system);

/// Shows the selected path, definition and data file.
void refresh_status_lines(const runtime::MenuSystem& system);

/// Lets the user choose one of the colours, and shows the effect.
void choose_colour(runtime::Attribute Colours::*slot, runtime::MenuSystem& system);

/// Does nothing when the current item has no help.
void show_item_help(const runtime::MenuSystem& system);

/// Takes all of it off the screen, and puts it back.
void hide_main_screen(runtime::MenuSystem& system);
void show_main_screen(runtime::MenuSystem& system);

}  // namespace transfer
