#pragma once

#include <string_view>

namespace runtime {

/// Shows one line in the middle of the screen for half a second, and drops the keys typed
/// meanwhile. An empty title gives none.
void show_note_box(std::string_view title, std::string_view text);

/// The same box for a time or until a key, which is dropped. With 0.01 seconds or less, only a key
/// ends it.
void show_note_box_and_wait(std::string_view title, std::string_view text, double seconds);

}  // namespace runtime
