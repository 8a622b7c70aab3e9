#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/file.h"
#include "runtime/manual/manual_file.h"
#include "runtime/windows/window.h"

// The program's on-line manual. A program calls `init_manual`, opens its manual file with
// `manual_open_load_close`, and needs nothing more: F1 in a help window does the rest.
// `manual_link().state` tells how far the manual has got.

namespace runtime {

/// Where the two run-time libraries' manuals differ.
struct ManualProfile {
  std::string_view loading_message = "Loading Telvinor! On-Line Manual...";
  std::string_view printing_message = " Printing manual, please wait... ";
  std::string_view bad_output_name =
      "Invalid File Name!! -- (NB: The 'CON' device is not permitted)";
  std::string_view viewer_keys =
      "F1→Help, ↑/↓, PgUp/PgDn, Home/End, Ctrl Home/Ctrl End, P(n), C(n), or Ctrl P"_pc;
  std::string_view index_keys =
      "←↑↓→, PgUp, PgDn, Tab - Swap Columns, Enter - Select, ESC - Abort"_pc;
  std::size_t longest_search = 255;

  /// Up at the top of a page and Down at its bottom go on to the neighbouring page.
  bool scrolling_turns_pages = true;
  /// The viewer's own help window offers the manual like any other.
  bool key_help_offers_manual = false;
  /// A manual that opens but cannot be read ends the program.
  bool read_fault_is_fatal = false;
};

ManualProfile& manual_profile();

inline constexpr Attribute kManualText = on(White, Blue);

/// What lasts from one run of the viewer to the next.
struct OpenManual {
  std::string path;
  platform::File file;
  Manual content;  ///< empty until loaded
  int current_page = 1;
  Attribute text_attribute = kManualText;  ///< in force after the last line shown
  bool viewer_active = false;
};

OpenManual& open_manual();

/// Starts the modules beneath, and makes the viewer the manual hook. Later calls do nothing.
void init_manual();

/// Loads a manual that is open but not loaded; a damaged one then counts as failed. In any other
/// state it closes the manual and opens the file `name`, which it looks for on the search path.
platform::Status manual_open_load_close(std::string_view name);

void close_manual_at_exit();

}  // namespace runtime
