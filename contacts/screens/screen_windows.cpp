/*
 * Keeps both window sets in one program-wide state object, and finds a screen's window by turning
 * the screen into a level of its set.
 */
#include "contacts/screens/screen_windows.h"

#include "platform/state.h"

namespace contacts {
namespace {

struct WindowSets {
  runtime::WindowSet screens;
  runtime::WindowSet help;
};

}  // namespace

runtime::WindowSet& screen_set() { return platform::program_state<WindowSets>().screens; }

runtime::WindowSet& help_set() { return platform::program_state<WindowSets>().help; }

runtime::Window* screen_window(Screen screen) { return screen_set().window(window_level(screen)); }

}  // namespace contacts
