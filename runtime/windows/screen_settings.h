#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen.h"

// The screen as a whole: its size, its settings, and the start of the window system.

namespace runtime {

/// Where the two run-time libraries' windows differ.
struct WindowProfile {
  /// A zero byte does not end a coded text, and FF 00 sets the attribute as FF 02 does.
  bool counted_texts = false;
  /// A centred title that could sit exactly in the middle does, and not one cell to the left.
  bool exact_centring = false;
  /// With too little memory `open_window` refuses, and does not end the program.
  bool refuse_without_memory = false;
  /// Stands in for the rule of `coded_text_length`.
  int (*text_length)(std::string_view text) = nullptr;
  /// What `switch_screen_lines` does. Without it the screen keeps its rows.
  void (*switch_lines)() = nullptr;
};

/// Where a program shows one of its status fields. Column 0 means that it is not shown.
struct PositionTriplet {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::uint8_t option = 0;  ///< the form of the clock; for the date, 0 long and otherwise short

  bool operator==(const PositionTriplet&) const = default;
};

struct StatusPositions {
  PositionTriplet date;
  PositionTriplet clock;
  PositionTriplet lock_keys;
  PositionTriplet data_set;
};

/// What other modules may read and set. The background's attribute is the root window's fill.
struct DisplaySettings {
  WindowProfile profile;
  bool monochrome = false;  ///< attributes reach the screen through the mono table
  bool snow = false;        ///< cells are copied to the screen without that translation
  /// Off, an erased window leaves blanks in place of what lay below it.
  bool restore_background = true;
  char background_fill = ' ';
  StatusPositions positions;
};

DisplaySettings& display_settings();

/// Starts the module and those below it. Later calls do nothing.
void init_window_system();

/// Takes `-LCD` (monochrome) and `-CS` (snow) from the command line.
void parse_display_switches();

constexpr int screen_columns() { return platform::kScreenColumns; }
using platform::screen_rows;

struct TextModeInfo {
  platform::VideoMode mode{};
  int columns = 0;
  int rows = 0;
  platform::Attribute normal_attribute = 0;
};

TextModeInfo get_text_mode_info();

inline platform::Attribute current_text_attribute() { return platform::text_attribute(); }

/// Changes between 25 rows and more, where the profile can.
void switch_screen_lines();

/// Whether the screen has, or can be switched to, the rows that a screen file or a menu file needs
/// (1 stands for 25). If not, it says so on the screen for four seconds.
bool require_screen_rows(int rows_needed);

}  // namespace runtime
