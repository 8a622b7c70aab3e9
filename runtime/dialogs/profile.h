#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/dialogs/colour_picker.h"
#include "runtime/windows/window.h"

namespace runtime {

struct HelpBoxProfile {
  std::string_view no_help = "No 'Context Sensitive Help' has been defined for this item.";
  std::string_view manual_hint = "▌`F1'{again} = Manual▐"_pc;
  int narrowest_with_hint = 25;
};

struct InputBoxProfile {
  std::string_view before_prompt = "  ";
  std::string_view after_prompt = " ";
  /// The box is two columns wider than its contents, with a cell in the frame's colour at each end.
  bool end_caps = true;
  /// How many rows below the cursor the box opens, or above it when there is no room.
  int distance = 11;
  Frame frame = kDoubleFrame;
  /// IV for the fill and AV for the frame, in place of fixed colours.
  bool uses_screen_attributes = false;
  /// Any key but Esc accepts an unchanged default, and an answer of "N" counts as Esc.
  bool quick_answers = true;
};

struct PickerProfile {
  void (*draw_colour_samples)(Window* palette) = draw_square_samples;
  /// Otherwise the character picker ignores the colour that it is given.
  bool characters_take_colour = false;
  /// The files and directories that one list can hold, not counting the parent.
  std::size_t most_files = 504;
  std::size_t longest_search = 15;
};

struct SaverProfile {
  std::string_view title = "Telvinor! Glasswipe";
  /// The idle time is cut to a multiple of this before it is compared with the delay.
  int resolution_ms = 1000;
  /// How many different paths the window may take.
  int seeds = 37;
};

struct SetupFileProfile {
  std::size_t longest_line = 79;
  /// Otherwise the rest of a longer line is dropped.
  bool rest_is_next_line = true;
  /// Otherwise a file that cannot be read counts as missing.
  bool read_error_is_fatal = false;
};

/// Where the two run-time libraries' dialogs differ.
struct DialogProfile {
  HelpBoxProfile help;
  InputBoxProfile input;
  PickerProfile pickers;
  SaverProfile saver;
  SetupFileProfile setup_file;
};

DialogProfile& dialog_profile();

}  // namespace runtime
