/*
 * Draws one window onto a surface and takes it off the screen again. Both work on the view, the
 * frame one cell outside it, and the shadow to the right and below, and each part is clipped to
 * the screen before its cells are touched. Drawing copies the window's own cells. Erasing puts
 * back the root window's cells or plain blanks, but not other windows that lay there, so those
 * must be drawn again.
 */
#include "runtime/windows/drawing.h"

#include "runtime/windows/frame_lines.h"
#include "runtime/windows/window_manager.h"

namespace runtime {
namespace {

Area intersection(const Area& one, const Area& other) {
  const int column = std::max(one.column, other.column);
  const int row = std::max(one.row, other.row);
  // Areas that do not meet get a size of zero or less: columns 1 to 3 and 6 to 8 give 3 - 6 + 1 =
  // -2.
  return {column, row, std::min(one.right(), other.right()) - column + 1,
          std::min(one.bottom(), other.bottom()) - row + 1};
}

Area outer_area(const Window& window) {
  const Area& view = window.view;
  if (!window.has_frame()) return view;
  return {view.column - 1, view.row - 1, view.width + 2, view.height + 2};
}

Area area_with_shadow(const Window& window) {
  Area area = outer_area(window);
  if (window.colours.shadow != kNoShadow) {
    // This is one bounding rectangle, so its top right and bottom left corners count although the
    // shadow does not cover them.
    ++area.width;
    ++area.height;
  }
  return area;
}

/// The column to the right of the window and the row below it.
std::vector<Area> shadow_bands(const Window& window) {
  if (window.colours.shadow == kNoShadow) return {};
  const Area outer = outer_area(window);
  // An outer area at column 10, row 5, 20 wide and 4 high casts its shadow on column 30, rows 6 to
  // 9, and on row 9, columns 11 to 30. Both bands hold the corner, and treating it twice gives the
  // same cell.
  return {{outer.right() + 1, outer.row + 1, 1, outer.height},
          {outer.column + 1, outer.bottom() + 1, outer.width, 1}};
}

/// Calls `visit(run, width)` for each row of the area, as far as it is on the screen.
template <class Visit>
void for_each_visible_row(const Area& area, Visit visit) {
  const Area visible = clip_to_screen(area);
  if (visible.empty()) return;
  for (int row = visible.row; row <= visible.bottom(); ++row) {
    visit(Run{visible.column, row}, visible.width);
  }
}

void set_area_attribute(const Area& area, Attribute attribute, const Surface& destination) {
  for_each_visible_row(area, [&](const Run& run, int width) {
    set_attribute_run(run, attribute, destination, width);
  });
}

/// `place` is one cell wide or one cell high.
void draw_frame_line(std::string_view line, const Area& place, Attribute attribute,
                     const Surface& destination) {
  const Area visible = clip_to_screen(place);
  if (visible.empty()) return;
  // The place is one cell thick, so at most one of the differences is not zero. A top line from
  // column -1 loses its first 2 characters and starts at column 1.
  const int hidden = (visible.column - place.column) + (visible.row - place.row);
  const Direction direction = place.height == 1 ? Direction::Along : Direction::Down;
  write_coded_text({visible.column, visible.row, direction}, attribute, destination,
                   line.substr(hidden, std::max(visible.width, visible.height)));
}

void draw_frame(const Window& window, const Surface& destination) {
  const FrameLines lines = build_frame_lines(window);
  const Area outer = outer_area(window);
  const auto draw = [&](std::string_view line, const Area& place) {
    draw_frame_line(line, place, translate_attribute(window.colours.frame), destination);
  };
  draw(lines.left, {outer.column, outer.row, 1, outer.height});
  draw(lines.right, {outer.right(), outer.row, 1, outer.height});
  draw(lines.top, {outer.column, outer.row, outer.width, 1});
  draw(lines.bottom, {outer.column, outer.bottom(), outer.width, 1});
}

void draw_shadow(const Window& window, const Surface& destination) {
  for (const Area& band : shadow_bands(window)) {
    // Only attributes change, so the characters under the shadow stay.
    set_area_attribute(band, translate_attribute(window.colours.shadow), destination);
  }
}

void restore_from_background(const Area& area, const Surface& screen) {
  for_each_visible_row(area, [&](const Run& run, int width) {
    copy_cell_run(run, width, screen, root_window()->cells);
  });
}

void blank_out(const Area& area, const Surface& screen) {
  for_each_visible_row(area, [&](const Run& run, int width) {
    write_coded_text(run, kPlainBlank.attribute, screen, std::string(width, kPlainBlank.character));
  });
}

}  // namespace

Surface background_surface() { return {root_window()->cells, screen_columns()}; }

Area clip_to_screen(const Area& area) {
  return intersection(area, {1, 1, screen_columns(), screen_rows()});
}

bool windows_overlap(const Window& one, const Window& other) {
  return !intersection(area_with_shadow(one), area_with_shadow(other)).empty();
}

void draw_window(const Window& window, const Surface& destination) {
  if (const Area visible = clip_to_screen(window.view); !visible.empty()) {
    // The buffer covers the window's area, of which the view may be just a part, so the first cell
    // and the skip are both reckoned from the area. With an area 40 wide and 30 columns visible,
    // each row passes over 10 cells.
    const std::size_t first = window.cell_index(visible.column - window.area.column + 1,
                                                visible.row - window.area.row + 1);
    copy_rectangle(visible, window.area.width - visible.width, destination,
                   std::span(window.cells).subspan(first));
  }
  if (window.has_frame()) draw_frame(window, destination);
  draw_shadow(window, destination);
  set_cursor_state(window.cursor);
}

void erase_window_area(const Window& window) {
  const Surface screen = screen_surface();
  if (display_settings().restore_background) {
    for (const Area& band : shadow_bands(window)) restore_from_background(band, screen);
    restore_from_background(outer_area(window), screen);
  } else {
    for (const Area& band : shadow_bands(window)) {
      // Shadowed cells keep their characters and only lose the shadow's attribute, while the
      // window's own place becomes blanks.
      set_area_attribute(band, kPlainBlank.attribute, screen);
    }
    blank_out(outer_area(window), screen);
  }
}

}  // namespace runtime
