#pragma once

#include <string_view>

namespace contacts {

/// What the names of the screen file and the help file begin with.
inline constexpr std::string_view kApplicationName = "VQ";

/// Writes today's date and the data set's name into the background window, where the menu file has
/// given them a place.
void show_status_line();

/// Says at the right of the top row what the program is busy with, until `remove_banner`.
void show_banner(std::string_view text, int width);
void remove_banner();

}  // namespace contacts
