#pragma once

#include <functional>

#include "platform/screen.h"

namespace runtime {

struct Window;

enum class ManualState { Closed = 0, Loaded = 1, Open = 2, Failed = 3 };

/// What the help boxes know of the on-line manual. The manual viewer fills it in.
struct ManualLink {
  ManualState state = ManualState::Closed;  ///< `Loaded` or `Open` puts the F1 hint on help boxes
  std::function<void()> hook;               ///< opens the viewer; may be empty
};

ManualLink& manual_link();

/// Shows a help window until a key, and leaves it open but hidden. F1 calls the manual hook and
/// then shows the help again. For a null window a box says that there is no help.
void show_help_window(Window* help);

/// `show_help_window` in another colour, unless that is 0.
void show_help_in_colour(Window* help, platform::Attribute colour);

/// `show_help_window` with a bar that lists the field editor's keys.
void show_edit_menu_bar(Window* help);

}  // namespace runtime
