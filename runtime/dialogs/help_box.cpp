/*
 * Shows a help window, or a box in its place when there is none, and waits for one key. F1 hides
 * the window, runs the manual's hook and shows the help again, while another key ends it. The
 * window belongs to the caller and is hidden here, not closed. `ManualLink`, kept in program
 * state, is what ties these boxes to the manual.
 */
#include "runtime/dialogs/help_box.h"

#include "platform/state.h"
#include "runtime/dialogs/colours.h"
#include "runtime/dialogs/profile.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr int kNoHelpRow = 12;

constexpr int kEditBarWidth = 78;
constexpr WindowColours kEditBarColours{on(White, Cyan), on(White, Cyan), kShadow};
constexpr std::string_view kEditKeys =
    "Esc-Exit F10-Save&Exit F5-Clear Line (Memos : Ctrl+PgUp/PgDn-Prev/Next Field)";

// The hint goes onto the frame's bottom line, so it needs a frame that is wide enough. It is
// written to the screen and not into the window, so it follows each showing.
void write_manual_hint(const Window& window) {
  const HelpBoxProfile& profile = dialog_profile().help;
  const ManualState state = manual_link().state;
  if (state != ManualState::Loaded && state != ManualState::Open) return;
  if (!window.has_frame() || window.area.width < profile.narrowest_with_hint) return;
  write_window_text(profile.manual_hint, kKeepAttribute, window.area.column + 1,
                    window.area.bottom() + 1, kWholeScreen);
}

/// True when the key was F1, which leads on to the manual.
bool show_until_key(Window* window) {
  set_window_shown(true, window);
  write_manual_hint(*window);
  const Key key = read_key();
  // Comes before the hook, so the help is off the screen while the manual runs.
  set_window_shown(false, window);

  if (key != Key::F1) return false;
  // Calling an empty `std::function` would throw.
  if (manual_link().hook) manual_link().hook();
  return true;
}

void show_no_help_box() {
  const std::string_view text = dialog_profile().help.no_help;
  const int length = static_cast<int>(text.size());
  const OwnedWindow box = open_window({
      .area = {(platform::kScreenColumns - length) / 2, kNoHelpRow, length + 2, 1},
      .colours = kNoHelpColours,
      .frame = kNoHelpFrame,
  });
  if (!box) return;
  write_window_text(text, kKeepAttribute, 2, 1, box);
  show_until_key(box);
}

}  // namespace

ManualLink& manual_link() { return platform::program_state<ManualLink>(); }

void show_help_window(Window* help) {
  if (help == nullptr) {
    show_no_help_box();
    return;
  }
  do {
    // Repeated in each round, since the hook may have opened windows above the help.
    bring_window_to_top(help);
  } while (show_until_key(help));
}

void show_help_in_colour(Window* help, Attribute colour) {
  if (colour != kUsualColour) set_window_colours(help, colour);
  show_help_window(help);
}

void show_edit_menu_bar(Window* help) {
  // On 25 rows, a cursor in row 22 or below sends the bar to row 2; otherwise the bar is in row
  // 24.
  const bool cursor_in_the_way = cursor_state().row >= screen_rows() - 3;
  const OwnedWindow bar = open_window({
      .area = {2, cursor_in_the_way ? 2 : screen_rows() - 1, kEditBarWidth, 1},
      .colours = kEditBarColours,
      .title = " Edit Menu ",
  });
  if (bar) {
    write_window_text(centre_in_width(kEditKeys, kEditBarWidth), kEditBarColours.fill, 1, 1, bar);
    set_window_shown(true, bar);
  }
  // The bar closes when this returns. Without a bar the help still shows.
  show_help_window(help);
}

}  // namespace runtime
