#pragma once

#include <string_view>

#include "runtime/windows/window.h"

namespace runtime {

/// Shows up to 76 characters, white on red between blinking arrows, in a corner of the screen that
/// `avoid` (which may be null) leaves free. The message is the top window, and stays until the next
/// call; an empty text only removes it.
void show_status_message(const Window* avoid, std::string_view text);

}  // namespace runtime
