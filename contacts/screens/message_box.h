#pragma once

#include <string_view>

#include "runtime/input/key.h"

// The contact manager's one-line box in the middle of the screen. An empty title gives none.

namespace contacts {

inline constexpr double kUntilKey = 0;
inline constexpr double kErrorSeconds = 4;

/// The box stays for that time or until a key, which is dropped. With `kUntilKey` it stays until a
/// key is waiting, and leaves that key to the next reader.
void show_app_message_box(std::string_view title, std::string_view text, double seconds);

/// Sounds the error tone, and shows the box as "ERROR" for `kErrorSeconds`.
void report_error(std::string_view text);

/// Shows the box for half a second, and then drops what has been typed ahead.
void show_timed_app_message(std::string_view title, std::string_view text);

/// Shows the box until the user types Esc or one of `answers` ("YN"), and gives that key as a
/// capital.
runtime::Key ask_in_message_box(std::string_view title, std::string_view text,
                                std::string_view answers);

}  // namespace contacts
