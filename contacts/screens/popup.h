#pragma once

#include <string>
#include <string_view>

#include "runtime/windows/window.h"

// The look that the contact manager's own pop-up windows share.

namespace contacts {

inline constexpr runtime::Attribute kPopupFrame = on(runtime::Black, runtime::Green);
inline constexpr runtime::Attribute kPopupText = on(runtime::White, runtime::Black);
inline constexpr runtime::WindowColours kPopupColours{kPopupText, kPopupFrame, runtime::kShadow};

/// The screen row of a pop-up of one line.
inline constexpr int kPopupRow = 12;

/// "▌Title▐"; an empty title stays empty.
inline std::string popup_title(std::string_view title) {
  return title.empty() ? "" : U'▌'_pc + std::string(title) + U'▐'_pc;
}

}  // namespace contacts
