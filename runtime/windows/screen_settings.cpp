/*
 * Holds the settings of the screen as a whole in one record of the program's state and starts the
 * window system. The start runs once: it brings up the modules below, notes the mode and attribute
 * it finds, derives `monochrome` from mode and switches, and registers their return at program
 * end. Callers that need more rows ask here, and the screen may be switched before they are
 * refused.
 */
#include "runtime/windows/screen_settings.h"

#include <string>
#include <utility>

#include "platform/clock.h"
#include "platform/program.h"
#include "platform/state.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/switches.h"
#include "runtime/system/global_space.h"
#include "runtime/system/memory.h"
#include "runtime/windows/drawing.h"

namespace runtime {
namespace {

using platform::VideoMode;

constexpr int kTooFewRowsPauseMs = 4000;

struct ScreenState {
  bool started = false;
  DisplaySettings settings;
};

ScreenState& screen_state() { return platform::program_state<ScreenState>(); }

void restore_screen_at_exit(const TextModeInfo& at_start) {
  platform::set_text_attribute(at_start.normal_attribute);
  if (platform::video_mode() != at_start.mode) platform::set_video_mode(at_start.mode);
}

}  // namespace

DisplaySettings& display_settings() { return screen_state().settings; }

TextModeInfo get_text_mode_info() {
  return {platform::video_mode(), screen_columns(), screen_rows(), platform::text_attribute()};
}

void init_window_system() {
  // The test also sets the flag, so a second call cannot record the changed attribute as the one
  // to restore.
  if (std::exchange(screen_state().started, true)) return;
  init_cursor_shapes();
  init_global_space();
  init_heap_module();
  init_input_layer();

  const TextModeInfo at_start = get_text_mode_info();
  platform::set_text_attribute(kPlainBlank.attribute);
  display_settings().monochrome =
      at_start.mode != VideoMode::Colour40 && at_start.mode != VideoMode::Colour80;
  // Must follow the choice by mode: `LCD` can only turn `monochrome` on, and the assignment above
  // would overwrite it.
  parse_display_switches();
  platform::at_program_end([at_start] { restore_screen_at_exit(at_start); });
}

void parse_display_switches() {
  DisplaySettings& settings = display_settings();
  settings.snow = has_switch("CS");
  if (has_switch("LCD")) settings.monochrome = true;
}

void switch_screen_lines() {
  if (const auto switch_lines = display_settings().profile.switch_lines) switch_lines();
}

bool require_screen_rows(int rows_needed) {
  if (rows_needed == 1) rows_needed = platform::kStandardRows;
  // A need of 43 on a screen of 25 rows switches first and measures afterwards. Without
  // `switch_lines` the screen still has 25, and the call fails.
  if (rows_needed != platform::kStandardRows && screen_rows() == platform::kStandardRows) {
    switch_screen_lines();
  }
  if (screen_rows() >= rows_needed) return true;

  platform::write_console("\r\nUnsupported Video Mode, Not Enough Lines Available.  Needs :" +
                          std::to_string(rows_needed));
  platform::sleep_ms(kTooFewRowsPauseMs);
  platform::write_console("\r\n");
  return false;
}

}  // namespace runtime
