#pragma once

#include "platform/screen.h"

namespace utility_runtime {

/// The BIOS mode's number, or 256 for mode 0 with the small font that gives more than 25 rows.
inline int current_video_mode() {
  constexpr int kSmallFont = 256;
  const int mode = static_cast<int>(platform::video_mode());
  return mode == 0 && platform::screen_rows() > platform::kStandardRows ? kSmallFont : mode;
}

}  // namespace utility_runtime
