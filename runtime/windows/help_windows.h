#pragma once

#include "runtime/windows/window_manager.h"

// The library's built-in windows. Each is opened hidden, and is null when the screen is too small.

namespace runtime {

/// Where the two run-time libraries' help windows differ.
struct HelpWindowProfile {
  TitlePosition title_position = TitlePosition::TopLeft;
  /// The first row of the file picker's help, and how the rest of it quotes a word.
  std::string_view directory_keys =
      " Use the cursor ↑↓→← keys to move the highlight bar over the name"_pc;
  char quote = '\'';
  /// How the manual's help names the keys that scroll.
  std::string_view scroll_keys = "↑↓"_pc;
};

void init_help_windows(const HelpWindowProfile& chosen = {});

/// The colour picker's display: foregrounds on row 3 and backgrounds on row 6, from column 17.
OwnedWindow open_colour_palette_window();

OwnedWindow colour_palette_help_window();
OwnedWindow pick_character_help_window();
OwnedWindow directory_help_window();
OwnedWindow box_characters_help_window();
OwnedWindow manual_commands_help_window();
OwnedWindow choose_help_window();

/// The index rebuild's main window. The grid's cells are 12 wide, on rows 12, 14, 16 and 18, from
/// columns 23, 36, 49 and 62.
OwnedWindow open_file_recovery_window();

// For a menu editor.
OwnedWindow print_menu_definition_help_window();
OwnedWindow menu_editor_options_help_window();
OwnedWindow adding_to_menu_help_window();
OwnedWindow typing_name_help_window();
OwnedWindow deleting_from_menu_help_window();
OwnedWindow changing_title_help_window();

}  // namespace runtime
