#pragma once

namespace contacts {

/// Loads the menus and the screens, and follows the user's keys until the user quits. The data set
/// is open. Without the menu file or the screen file it says so and fails the program.
void main_loop();

}  // namespace contacts
