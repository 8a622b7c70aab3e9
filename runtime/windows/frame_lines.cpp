#include "runtime/windows/frame_lines.h"

#include <algorithm>
#include <array>

#include "runtime/windows/screen_settings.h"

namespace runtime {
namespace {

/// In the order of the title positions, of which each side has three.
enum Alignment { Start, Centre, End };
constexpr int kAlignments = 3;

/// `spare` counts the cells of the line, corners included, that the title leaves free.
std::size_t title_start(Alignment alignment, std::size_t spare) {
  if (alignment == Start) return 1;
  if (alignment == End) return spare - 1;
  const std::size_t centred = (display_settings().profile.exact_centring ? spare : spare - 1) / 2;
  return std::max<std::size_t>(centred, 1);  // never over the corner
}

}  // namespace

FrameLines build_frame_lines(const Window& window) {
  const Frame& frame = window.frame;
  const auto line = [](char first, int count, char stroke, char last) {
    return first + std::string(count, stroke) + last;
  };
  FrameLines lines{line(frame.top_left, window.view.width, frame.top, frame.top_right),
                   line(frame.bottom_left, window.view.width, frame.bottom, frame.bottom_right),
                   line(frame.top_left, window.view.height, frame.left, frame.bottom_left),
                   line(frame.top_right, window.view.height, frame.right, frame.bottom_right)};

  if (window.title_position <= TitlePosition::RightBottom) {
    const int position = static_cast<int>(window.title_position);
    const std::array sides{&lines.top, &lines.bottom, &lines.left, &lines.right};
    std::string& titled = *sides[position / kAlignments];
    const std::string_view title = window.title.text().substr(0, titled.size() - 2);
    const auto alignment = static_cast<Alignment>(position % kAlignments);
    titled.replace(title_start(alignment, titled.size() - title.size()), title.size(), title);
  }
  return lines;
}

}  // namespace runtime
