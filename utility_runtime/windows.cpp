#include "utility_runtime/windows.h"

#include "runtime/windows/coded_text.h"
#include "runtime/windows/help_windows.h"

namespace utility_runtime {
namespace {

using namespace runtime;

/// Attribute escapes take no room and a repeat takes its count. All else counts byte for byte.
int counted_text_length(std::string_view text) {
  int length = 0;
  while (!text.empty()) {
    const bool escape = text.size() >= 3 && text[0] == kEscape;
    if (escape && text[1] == kAttributeCode) {
      text.remove_prefix(3);
    } else if (escape && text[1] == kRepeatCode && text.size() >= 4) {
      length += text[2];
      text.remove_prefix(4);
    } else {
      ++length;
      text.remove_prefix(1);
    }
  }
  return length;
}

/// The small font gives 50 rows.
void switch_font() {
  const CursorShape shape = cursor_state().shape;
  const bool standard = screen_rows() == platform::kStandardRows;
  platform::set_screen_rows(standard ? platform::kMostRows : platform::kStandardRows);
  platform::set_text_attribute(on(LightGrey, Black));
  redraw_all_windows();
  set_cursor_shape(shape);
}

constexpr WindowProfile kWindowProfile{
    .counted_texts = true,
    .exact_centring = true,
    .refuse_without_memory = true,
    .text_length = counted_text_length,
    .switch_lines = switch_font,
};

constexpr HelpWindowProfile kHelpWindowProfile{
    .title_position = TitlePosition::TopCentre,
    .directory_keys = " Use the cursor ↑,↓,→,←,  keys to move the highlight bar over the name"_pc,
    .quote = '"',
    .scroll_keys = "↑,↓"_pc,
};

}  // namespace

void init_window_unit() {
  display_settings().profile = kWindowProfile;
  init_window_system();
}

void init_help_window_unit() { init_help_windows(kHelpWindowProfile); }

}  // namespace utility_runtime
