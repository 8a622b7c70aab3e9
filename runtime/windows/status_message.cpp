/*
 * Shows one message at a time as a frameless window in a screen corner. The window is held in the
 * program's state, so it outlives the call and the next call replaces it. The corner is chosen
 * from the text's width and the area to avoid.
 */
#include "runtime/windows/status_message.h"

#include <optional>

#include "platform/state.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr std::size_t kMaxLength = 76;
constexpr int kArrowWidth = 2;
constexpr Attribute kText = on(White, Red);
constexpr Attribute kArrows = kBlink | kText;
constexpr Area kNothingToAvoid{1, platform::kStandardRows, 1, 1};

struct StatusMessage {
  OwnedWindow window;
};

/// Top right, top left or bottom left. A window that takes all three takes the fourth corner too.
std::optional<Area> free_corner(int width, const Area& avoid) {
  // On 80 columns a width of 14 gives 67, so a window in row 1 blocks this corner once its right
  // edge reaches 67.
  const int rightmost = screen_columns() - width + 1;
  if (avoid.row != 1 || avoid.right() < rightmost) return Area{rightmost, 1, width, 1};
  if (avoid.column >= width) return Area{1, 1, width, 1};
  if (avoid.bottom() < screen_rows()) return Area{1, screen_rows(), width, 1};
  return std::nullopt;
}

}  // namespace

void show_status_message(const Window* avoid, std::string_view text) {
  text = text.substr(0, kMaxLength);
  const int width = static_cast<int>(text.size()) + 2 * kArrowWidth;
  const auto corner = free_corner(width, avoid != nullptr ? avoid->area : kNothingToAvoid);

  OwnedWindow& window = platform::program_state<StatusMessage>().window;
  // Closed before the test below, so an empty text, or a lack of free corners, still removes the
  // old message.
  close_window(window);
  if (text.empty() || !corner) return;

  window = open_window({.area = *corner, .colours = {kText}, .frame = kNoFrame});
  write_window_text("► "_pc, kArrows, 1, 1, window);
  write_window_text(text, kText, 1 + kArrowWidth, 1, window);
  write_window_text(" ◄"_pc, kArrows, width - kArrowWidth + 1, 1, window);
  set_window_shown(true, window);
}

}  // namespace runtime
