#pragma once

#include "transfer/shell/screen_text.h"

namespace transfer {

/// How a screen lists a file's fields a page at a time, down each column in turn. Slots count from
/// 0, through all pages.
struct FieldGrid {
  static constexpr int kRows = 8;
  static constexpr int kRowDistance = 2;

  Position first;
  int columns = 1;
  int column_distance = 0;

  constexpr int page_length() const { return kRows * columns; }
  constexpr int place_on_page(int slot) const { return slot % page_length(); }
  constexpr int page_start(int slot) const { return slot - place_on_page(slot); }

  constexpr Position position_of(int slot) const {
    return first.moved(place_on_page(slot) / kRows * column_distance, slot % kRows * kRowDistance);
  }
};

}  // namespace transfer
