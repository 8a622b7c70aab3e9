#pragma once

#include <string>
#include <string_view>

#include "runtime/search_list/listing.h"
#include "runtime/windows/window_manager.h"

namespace runtime {

inline constexpr int kLongestListLine = 255;

/// The search list on the screen: a header, the lines, a help line, and a prompt in the frame.
struct SearchWindow {
  OwnedWindow window;
  ListArea area;
  ListArea unzoomed;  ///< where zooming out goes back to
  int scrolled = 0;   ///< the characters of each line that lie left of the view
};

/// The nearest area that has a middle line, is wide enough for the help line, and fits the screen.
ListArea fit_list_area(ListArea wanted);

/// Its `window` is null when it cannot be opened.
SearchWindow open_search_window(const ListArea& wanted);

/// Draws all but the prompt, and gives what shows of the highlighted line.
std::string draw_listing(const SearchWindow& view, const Listing& list);

/// Shows what has been typed, and marks its characters in the highlighted line.
void draw_list_prompt(const SearchWindow& view, std::string_view typed, bool date_mode,
                      std::string_view highlighted);

/// "123" is "12/3".
std::string format_typed_date(std::string_view digits);

/// These follow the arrow keys until another key, which they drop.
void resize_search_window(SearchWindow& view, const Listing& list);
void move_search_window(SearchWindow& view);

/// Changes between the whole screen and the unzoomed area.
void zoom_search_window(SearchWindow& view);

}  // namespace runtime
