#pragma once

#include <string_view>

#include "runtime/windows/window_manager.h"

namespace rebuild {

inline constexpr double kMessageSeconds = 4;

inline constexpr runtime::Attribute kPlain = runtime::on(runtime::White, runtime::Blue);
inline constexpr runtime::Attribute kAlert = runtime::on(runtime::Yellow, runtime::Red);

/// One line in the middle of the screen, for as long as the window lives.
[[nodiscard]] runtime::OwnedWindow show_notice(std::string_view text);

/// A red box of three rows, centred from side to side. The first and the last row are given.
[[nodiscard]] runtime::OwnedWindow show_alert(int row, int width, std::string_view first,
                                              std::string_view last);

/// Shows the error for a few seconds and fails the program for `reason`.
[[noreturn]] void give_up(std::string_view title, std::string_view text, std::string_view reason);

}  // namespace rebuild
