#pragma once

#include <functional>
#include <string_view>

namespace runtime {

/// Sends a small clock window wandering over the blank screen until a key is waiting.
void run_screen_saver();

inline constexpr int kDefaultSaverDelay = 150;

struct ScreenSaver {
  int delay = kDefaultSaverDelay;  ///< seconds without a key before it starts; 0 for never
  std::function<void()> routine = run_screen_saver;  ///< runs on the cleared screen
};

ScreenSaver& screen_saver();

/// The input layer's idle hook. Once the delay has passed it runs the saver's routine, drops the
/// key that ends it, and puts the screen and the cursor back.
void check_screen_saver();

/// Lets the user change the delay.
void ask_saver_delay();

/// True for 0 and for 5 to 600.
bool saver_delay_valid(std::string_view text);

}  // namespace runtime
