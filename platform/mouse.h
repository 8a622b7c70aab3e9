#pragma once

#include <cstdint>
#include <optional>

namespace platform {

enum MouseButton : std::uint8_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

/// A finished click, or a movement by wheel or drag.
struct MouseAction {
  std::uint8_t buttons = 0;  ///< all that were down together
  int right = 0;
  int down = 0;

  bool operator==(const MouseAction&) const = default;
};

/// Only with KVMOUSE=1, because a terminal that reports its mouse no longer selects text with it.
bool mouse_present();

/// The next of the actions that a test or wait for a key has found, unless a key came before it.
std::optional<MouseAction> take_mouse_action();

}  // namespace platform
