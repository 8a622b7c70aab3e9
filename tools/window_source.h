#pragma once

#include "runtime/windows/window_manager.h"
#include "tools/palette.h"
#include "tools/source.h"

// The statements that screen files and menu files share.

namespace tools {

/// Reads what follows the statement that introduces a window: `at`, `fill`, `frame`, `shadow`, the
/// picture and its `paint` statements. `runtime::write_window_image` stores the result.
runtime::Window read_window(Source& source, const Palette& palette);

/// The window as a file stores it.
std::string window_image(const runtime::Window& window);

/// What a file says about the screen as a whole.
struct ScreenSettings {
  int rows = platform::kStandardRows;
  platform::Cell backdrop{' ', on(platform::White, platform::Black)};
  runtime::StatusPositions positions;
};

/// Takes the next statement only if it is `rows`, `backdrop` or `position`.
bool accept_screen_setting(Source& source, const Palette& palette, ScreenSettings& settings);

}  // namespace tools
