#pragma once

#include <string_view>

namespace runtime {

/// Shows one line of text in a red box near the cursor; an empty title gives none. With a time
/// above 0.01 seconds the box stays that long or until a key, which is dropped. Otherwise it stays
/// until a key is waiting, and leaves that key for the caller to read.
void show_message_box(std::string_view title, std::string_view text, double seconds);

/// Sounds the error tone, shows the text and waits for a key, which is dropped.
void show_error_box(std::string_view text);

}  // namespace runtime
