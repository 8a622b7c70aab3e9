#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/windows/window.h"

// The cell writer: moves cells between buffers and the screen. Nothing is ever written outside a
// destination, and a run that starts outside it writes nothing.

namespace runtime {

/// Cells laid out row after row.
struct Surface {
  std::span<Cell> cells;
  int row_length = 0;
  bool is_screen = false;
};

Surface screen_surface();

enum class Direction { Down, Along };

/// Where a run of cells starts, and which way it goes.
struct Run {
  int column = 1;
  int row = 1;
  Direction direction = Direction::Along;
};

/// How an attribute looks on a monochrome display.
Attribute mono_attribute(Attribute attribute);

/// The attribute through the display's current table.
Attribute translate_attribute(Attribute attribute);

/// Copies rows of `area.width` cells, each followed in the source by `source_skip` that are passed
/// over. Attributes are translated, except onto the screen while the snow setting is on.
void copy_rectangle(const Area& area, int source_skip, const Surface& destination,
                    std::span<const Cell> source);

/// Copies a run between the same places of two surfaces of one layout. Attributes are translated,
/// except while the snow setting is on.
void copy_cell_run(const Run& run, int count, const Surface& destination,
                   std::span<const Cell> source);

/// Fills the first `count` cells.
void fill_cells(std::size_t count, Cell cell, std::span<Cell> destination);

/// Attributes are used as given.
void write_coded_text(const Run& run, Attribute attribute, const Surface& destination,
                      std::string_view text);
void set_attribute_run(const Run& run, Attribute attribute, const Surface& destination, int count);

}  // namespace runtime
