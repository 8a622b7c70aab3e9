#pragma once

#include <string_view>

namespace runtime {

/// A message's time in seconds is a limit only when it is above this.
inline constexpr double kShortestTimeLimit = 0.01;

/// With a time limit, waits that long or until a key, which is dropped. Otherwise it waits until a
/// key is waiting, and leaves that key for the caller to read.
void await_reading(double seconds);

/// Shows one line of text in a red box near the cursor, for as long as `await_reading` takes. An
/// empty title gives none.
void show_message_box(std::string_view title, std::string_view text, double seconds);

/// Sounds the error tone, shows the text and waits for a key, which is dropped.
void show_error_box(std::string_view text);

}  // namespace runtime
