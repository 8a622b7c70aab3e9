#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "runtime/search_list/search_list.h"

namespace runtime {

struct ListLine {
  RecordNumber record = 0;
  bool locked = false;  ///< read around another station's lock
  std::string text;
};

/// The stretch of an index around the highlighted entry. It neither draws nor reads keys.
struct Listing {
  IndexFile& index;
  ListedIndex listed;
  int reach = 0;  ///< the lines kept on either side of the highlighted one

  bool brief = false;    ///< lines are the keys themselves
  bool show_all = true;  ///< otherwise the list ends at a key that does not begin with `start_key`
  std::string start_key;

  std::string header;
  std::deque<ListLine> lines;  ///< neighbouring entries; empty only when the index is
  int highlighted = 0;         ///< its place in `lines`

  int position = 0;  ///< the place in `lines` on which the index stands
  std::string key;   ///< of that entry
};

/// Reads the lines around the index's current entry, or around its last when it has none.
void fill_list(Listing& list);

/// Reads them again around the highlighted line.
void refill_list(Listing& list);

/// Moves the highlight one line down (+1) or up (-1), reading only what scrolls in. False at the
/// end of the list.
bool step_list(Listing& list, int step);

/// Highlights the first key that is not below the typed text, or else the last key. An empty text
/// looks for the start key. As much of the key as was typed becomes the start key.
void search_list_for(Listing& list, std::string_view typed);

/// The line so many rows below the highlighted one; null where the list has ended.
const ListLine* line_at(const Listing& list, int rows_below);

}  // namespace runtime
