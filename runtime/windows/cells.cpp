/*
 * Writes cells into a surface, which is a span of cells with a row length. The copies, the
 * attribute run and the coded text writer share one loop that turns a column and row counted from
 * 1 into an index and stops at the ends of the surface. Copies may turn attributes into their
 * monochrome form, while text and attribute writes take them as given and let a zero leave the
 * target alone.
 */
#include "runtime/windows/cells.h"

#include "runtime/windows/coded_text.h"
#include "runtime/windows/screen_settings.h"

namespace runtime {
namespace {

/// Calls `visit(n, index)` for the n-th cell of a run, for as long as it stays on the surface.
template <class Visit>
void for_each_cell(const Run& run, int count, const Surface& surface, Visit visit) {
  const int step = run.direction == Direction::Along ? 1 : surface.row_length;
  const int size = static_cast<int>(surface.cells.size());
  // Column 79 on row 2 of 80-cell rows gives 80 + 78 = 158. Only the ends of the whole surface
  // stop a run, so one going along from there is on row 3 with its third cell.
  int index = (run.row - 1) * surface.row_length + run.column - 1;
  for (int n = 0; n < count && index >= 0 && index < size; ++n, index += step) {
    visit(static_cast<std::size_t>(n), static_cast<std::size_t>(index));
  }
}

// A zero part is skipped, which lets one cell change just the character or just the attribute.
void overlay(Cell cell, Cell& target) {
  if (cell.character != 0) target.character = cell.character;
  if (cell.attribute != kKeepAttribute) target.attribute = cell.attribute;
}

Cell copied(Cell cell, bool to_mono) {
  return {cell.character, to_mono ? mono_attribute(cell.attribute) : cell.attribute};
}

}  // namespace

Surface screen_surface() { return {platform::video_memory(), screen_columns(), true}; }

Attribute mono_attribute(Attribute attribute) {
  if (attribute == kBlink) return kBlink | on(DarkGrey, Black);
  const platform::Colour foreground = platform::foreground_of(attribute);
  const platform::Colour background = platform::background_of(attribute);

  Attribute shown = on(foreground > LightGrey ? White : LightGrey, Black);
  if (background == LightGrey) {
    shown = on(foreground == LightGrey ? LightGrey : Black, LightGrey);
  } else if (foreground == Black) {
    // Tested before equal colours, so black on black stays hidden, while black on cyan becomes
    // black on light grey.
    shown = on(Black, background == Black ? Black : LightGrey);
  } else if (foreground == background) {
    shown = on(DarkGrey, Black);
  }
  return shown | (attribute & kBlink);
}

Attribute translate_attribute(Attribute attribute) {
  return display_settings().monochrome ? mono_attribute(attribute) : attribute;
}

void copy_rectangle(const Area& area, int source_skip, const Surface& destination,
                    std::span<const Cell> source) {
  const DisplaySettings& settings = display_settings();
  const bool to_mono = settings.monochrome && !(settings.snow && destination.is_screen);
  for (int line = 0; line < area.height; ++line) {
    const std::size_t first = static_cast<std::size_t>(line) * (area.width + source_skip);
    for_each_cell({area.column, area.row + line}, area.width, destination,
                  [&](std::size_t n, std::size_t index) {
                    destination.cells[index] = copied(source[first + n], to_mono);
                  });
  }
}

void copy_cell_run(const Run& run, int count, const Surface& destination,
                   std::span<const Cell> source) {
  const bool to_mono = display_settings().monochrome && !display_settings().snow;
  for_each_cell(run, count, destination, [&](std::size_t, std::size_t index) {
    // The destination's index serves the source too, so the source needs the same row length and
    // must reach as far.
    destination.cells[index] = copied(source[index], to_mono);
  });
}

void fill_cells(std::size_t count, Cell cell, std::span<Cell> destination) {
  std::fill_n(destination.begin(), std::min(count, destination.size()), cell);
}

void write_coded_text(const Run& run, Attribute attribute, const Surface& destination,
                      std::string_view text) {
  const std::vector<Cell> cells = decode_text(text, attribute);
  for_each_cell(
      run, static_cast<int>(cells.size()), destination,
      [&](std::size_t n, std::size_t index) { overlay(cells[n], destination.cells[index]); });
}

void set_attribute_run(const Run& run, Attribute attribute, const Surface& destination, int count) {
  for_each_cell(run, count, destination, [&](std::size_t, std::size_t index) {
    overlay({0, attribute}, destination.cells[index]);
  });
}

}  // namespace runtime
