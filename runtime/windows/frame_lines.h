#pragma once

#include <string>

#include "runtime/windows/window.h"

namespace runtime {

/// The four sides of a frame, each with both of its corners.
struct FrameLines {
  std::string top;
  std::string bottom;
  std::string left;
  std::string right;
};

/// The frame around the window's view, with the title in its place.
FrameLines build_frame_lines(const Window& window);

}  // namespace runtime
