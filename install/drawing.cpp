/*
 * Draws the installer's text, boxes and messages by setting character and colour cells in video
 * memory. Boxes, blanked areas and messages are all built from write_at, which does the clipping,
 * so callers may pass positions that lie partly outside the screen. Rows and columns count from 1.
 */
#include "install/drawing.h"

#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;
using platform::kScreenColumns;

constexpr Attribute kSideShadow = on(DarkGrey, Black);
constexpr Attribute kBottomShadow = on(Blue, Black);

/// `characters` are the left end, the filling and the right end.
std::string box_row(std::string_view characters, int width) {
  // The three parts are single bytes of the code page, so indexing is by character. The width must
  // be at least 2, to leave room for both ends.
  return characters[0] + fill_text(width - 2, characters[1]) + characters[2];
}

}  // namespace

void write_at(std::string_view text, Attribute colour, int column, int row) {
  // This must come before the offset into video memory is computed, as row 0 would give a negative
  // one.
  if (row < 1 || row > platform::screen_rows()) return;
  platform::set_text_attribute(colour);
  move_cursor(column, row);
  const std::span<Cell> cells = platform::video_memory().subspan((row - 1) * kScreenColumns);
  for (const char character : text) {
    // The column goes on counting outside the screen, so "ABC" at column -1 shows just "C", in
    // column 1. The upper limit keeps long text from running into the next row, which follows
    // directly in memory.
    if (column >= 1 && column <= kScreenColumns) cells[column - 1] = {character, colour};
    ++column;
  }
}

void write_left_part(int column, int row, Attribute colour, std::size_t count,
                     std::string_view text) {
  write_at(text.substr(0, count), colour, column, row);
}

void show_row25_message(std::string_view text, Attribute colour) {
  constexpr int kWidth = kScreenColumns - 2;
  write_left_part(2, platform::kStandardRows, colour, kWidth,
                  centre_in_width(trim_view(text), kWidth));
}

void clear_screen_in(Attribute colour) {
  platform::set_text_attribute(colour);
  platform::clear_screen();
}

void draw_box(Attribute colour, const Area& area, BoxStyle style) {
  for (int row = area.row; row <= area.bottom(); ++row) {
    std::string_view characters = "│ │"_pc;
    if (row == area.row) characters = "┌─┐"_pc;
    // The bottom edge is tested last, so an area of one row shows the bottom edge and no top.
    if (row == area.bottom()) characters = "└─┘"_pc;
    write_at(box_row(style.framed ? characters : "   ", area.width), colour, area.column, row);
    // The side shadow skips the first row and the bottom one starts a column further right, so the
    // shadow looks shifted by one cell. A box in columns 10 to 14 has its side shadow in column 15
    // and its bottom shadow in columns 11 to 15.
    if (style.shadow && row > area.row) write_at(" ", kSideShadow, area.right() + 1, row);
  }
  if (style.shadow) {
    write_at(fill_text(area.width, ' '), kBottomShadow, area.column + 1, area.bottom() + 1);
  }
}

void clear_area(Attribute colour, const Area& area) {
  // One more row and one more column than the area cover what draw_box adds as shadow.
  for (int row = area.row; row <= area.bottom() + 1; ++row) {
    write_at(fill_text(area.width + 1, ' '), colour, area.column, row);
  }
}

void open_window_record(const WindowRecord& window) { draw_box(window.colour, window.area); }

void close_window_record(const WindowRecord& window, Attribute restore_colour) {
  clear_area(restore_colour, window.area);
}

void write_in_window_record(const WindowRecord& window, std::string_view text, int column_offset,
                            int row_offset, Attribute colour) {
  // Since attribute 0 stands for the window's own colour, a text cannot be given attribute 0
  // itself.
  write_at(text, colour == kWindowColour ? window.colour : colour,
           window.area.column + column_offset, window.area.row + row_offset);
}

}  // namespace install
