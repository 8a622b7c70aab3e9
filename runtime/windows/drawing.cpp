#include "runtime/windows/drawing.h"

#include "runtime/windows/window_manager.h"

namespace runtime {
namespace {

/// In the order of the title positions, of which each side has three.
enum Side { Top, Bottom, Left, Right };
enum Alignment { Start, Centre, End };
constexpr int kAlignments = 3;

using FrameLines = std::array<std::string, 4>;

Area intersection(const Area& one, const Area& other) {
  const int column = std::max(one.column, other.column);
  const int row = std::max(one.row, other.row);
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
    ++area.width;
    ++area.height;
  }
  return area;
}

/// The column to the right of the window and the row below it.
std::vector<Area> shadow_bands(const Window& window) {
  if (window.colours.shadow == kNoShadow) return {};
  const Area outer = outer_area(window);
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

/// `spare` counts the cells of the line, corners included, that the title leaves free.
std::size_t title_start(Alignment alignment, std::size_t spare) {
  if (alignment == Start) return 1;
  if (alignment == End) return spare - 1;
  const std::size_t centred = (display_settings().profile.exact_centring ? spare : spare - 1) / 2;
  return std::max<std::size_t>(centred, 1);  // never over the corner
}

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
    std::string& titled = lines[position / kAlignments];
    const std::string_view title = window.title.text().substr(0, titled.size() - 2);
    const auto alignment = static_cast<Alignment>(position % kAlignments);
    titled.replace(title_start(alignment, titled.size() - title.size()), title.size(), title);
  }
  return lines;
}

/// `place` is one cell wide or one cell high.
void draw_frame_line(std::string_view line, const Area& place, Attribute attribute,
                     const Surface& destination) {
  const Area visible = clip_to_screen(place);
  if (visible.empty()) return;
  const int hidden = (visible.column - place.column) + (visible.row - place.row);
  const Direction direction = place.height == 1 ? Direction::Along : Direction::Down;
  write_coded_text({visible.column, visible.row, direction}, attribute, destination,
                   line.substr(hidden, std::max(visible.width, visible.height)));
}

void draw_frame(const Window& window, const Surface& destination) {
  const FrameLines lines = build_frame_lines(window);
  const Area outer = outer_area(window);
  const auto draw = [&](Side side, const Area& place) {
    draw_frame_line(lines[side], place, translate_attribute(window.colours.frame), destination);
  };
  draw(Left, {outer.column, outer.row, 1, outer.height});
  draw(Right, {outer.right(), outer.row, 1, outer.height});
  draw(Top, {outer.column, outer.row, outer.width, 1});
  draw(Bottom, {outer.column, outer.bottom(), outer.width, 1});
}

void draw_shadow(const Window& window, const Surface& destination) {
  for (const Area& band : shadow_bands(window)) {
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
      set_area_attribute(band, kPlainBlank.attribute, screen);
    }
    blank_out(outer_area(window), screen);
  }
}

}  // namespace runtime
