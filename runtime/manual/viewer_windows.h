#pragma once

#include <string>
#include <string_view>

#include "runtime/manual/manual_file.h"
#include "runtime/windows/window_manager.h"

// The two windows that the manual's pages, overview and index are shown in.

namespace runtime {

/// The colours of the overview and the index.
inline constexpr Attribute kListingText = on(White, Cyan);
inline constexpr Attribute kListingSelection = kBlink | on(Black, LightGrey);

struct ViewerWindows {
  OwnedWindow status;  ///< two rows at the bottom of the screen
  OwnedWindow page;    ///< all the rest

  bool is_open() const { return status != nullptr && page != nullptr; }
};

/// Both are shown, unless one could not be opened.
ViewerWindows open_viewer_windows(std::string_view title);

/// Puts a coded text into the page window's cells, filled up to `width`. The screen shows it after
/// `refresh_window`. A text that is too wide runs on into the next row, so write from the top down.
void write_manual_line(const ViewerWindows& windows, const std::string& text, Attribute attribute,
                       int column, int row, int width);

/// Whether the page goes on beyond the window's edges.
struct MoreText {
  bool above = false;
  bool below = false;
};

void show_manual_status_line(const ViewerWindows& windows, const Manual& manual, int page,
                             MoreText more);

/// Shows a text in place of the status line; an empty one blanks it.
void show_viewer_message(const ViewerWindows& windows, std::string_view text);

void show_key_help(const ViewerWindows& windows, std::string_view keys);

}  // namespace runtime
