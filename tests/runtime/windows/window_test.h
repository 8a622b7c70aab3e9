/*
 * Gives the window tests a common fixture: a fresh window system on a dotted screen, and helpers
 * that open a window and show it at once.
 */
#pragma once

#include "runtime/windows/window_text.h"
#include "tests/support/scripted_console.h"

namespace runtime {

using test::Picture;
using test::screen;

inline constexpr Attribute kFill = on(White, Blue);
inline constexpr Attribute kEdge = on(Yellow, Blue);
inline constexpr Attribute kOther = on(Yellow, Red);
inline constexpr Attribute kBackdrop = on(White, Black);

/// A screen full of dots, on which anything that is erased wrongly shows.
class WindowTest : public test::ConsoleTest {
 protected:
  // The fill is set after the window system has started, and the redraw is needed to bring the
  // dots to the screen.
  WindowTest() {
    init_window_system();
    display_settings().background_fill = '.';
    redraw_all_windows();
  }

  static OwnedWindow show(const WindowLayout& layout, std::string_view picture = "") {
    OwnedWindow window = open_picture_window(layout, picture);
    set_window_shown(true, window);
    return window;
  }

  static OwnedWindow show_box(const Area& area, std::string_view picture = "") {
    return show({.area = area, .colours = {kFill, kEdge, kShadow}}, picture);
  }
};

}  // namespace runtime
