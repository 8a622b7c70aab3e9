#pragma once

#include <string>
#include <string_view>

#include "runtime/windows/window_manager.h"

// The look that the manual's notes and the contact manager's pop-up windows share.

namespace runtime {

inline constexpr Attribute kPopupFrame = on(Black, Green);
inline constexpr Attribute kPopupText = on(White, Black);
inline constexpr WindowColours kPopupColours{kPopupText, kPopupFrame, kShadow};

/// The screen row of a pop-up of one line.
inline constexpr int kPopupRow = 12;
inline constexpr int kWidestPopup = 78;

/// "▌Title▐"; an empty title stays empty.
std::string popup_title(std::string_view title);

/// Room for the longer of the two and its margins, up to `kWidestPopup`.
int popup_width(std::string_view title, std::string_view text);

/// Shows a line of window text in the middle of the screen. Null when there is no window for it.
[[nodiscard]] OwnedWindow show_popup(std::string_view title, std::string_view line, int width);

}  // namespace runtime
