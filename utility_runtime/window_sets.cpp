#include "utility_runtime/window_sets.h"

#include "platform/state.h"
#include "runtime/windows/window_text.h"

namespace utility_runtime {
namespace {

struct WindowSets {
  runtime::WindowSet screens{.name = "XFEROWIN.XWF"};
  runtime::WindowSet help{.name = "XFEROWIN.XHF"};
};

}  // namespace

runtime::WindowSet& screen_window_set() { return platform::program_state<WindowSets>().screens; }

runtime::WindowSet& help_window_set() { return platform::program_state<WindowSets>().help; }

void recolour_window_set(const runtime::WindowSet& set, runtime::Attribute text,
                         runtime::Attribute frame) {
  for (const runtime::OwnedWindow& window : set.windows) {
    if (!window) continue;
    window->colours.frame = frame;
    if (window->colours.fill != text) runtime::recolour_window(text, window.get());
  }
}

}  // namespace utility_runtime
