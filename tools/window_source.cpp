/*
 * Reads the textual description of a window into a `Window`, and the few settings that concern the
 * whole screen. `read_window` takes the statements before the picture, then the picture, whose
 * inside gives the size and the characters and whose border gives frame and title, and last the
 * `paint` statements, which only change attributes. A source must keep this order. Characters are
 * code page 437 bytes, so a line's length is also its width.
 */
#include "tools/window_source.h"

#include <algorithm>
#include <vector>

#include "runtime/windows/coded_text.h"
#include "runtime/windows/window_image.h"

namespace tools {
namespace {

using namespace runtime;

using platform::kMostRows;
using platform::kScreenColumns;

/// The lines of a picture, border included, without their indentation. All have one length.
using Picture = std::vector<Line>;

// In code page 437 the shades, box lines and blocks start at `░`, so one comparison covers them.
// Since a line has no trailing blanks, one that is not empty holds something other than a blank,
// and the search cannot fail.
bool starts_with_border(const Line* line) {
  if (line == nullptr || line->text.empty()) return false;
  return line->text[line->text.find_first_not_of(' ')] >= U'░'_pc;
}

Picture read_picture(Source& source) {
  // Called only to pass over blank lines and comments. From here on lines are taken raw, so a `#`
  // within the border belongs to the picture, which ends at the first line that does not start
  // with a border.
  source.has_statement();
  if (!starts_with_border(source.peek_line())) source.fail("expected a picture inside a border");
  Picture picture;
  while (starts_with_border(source.peek_line())) {
    Line& line = picture.emplace_back(source.take_line());
    line.text.erase(0, line.text.find_first_not_of(' '));
    if (line.text.size() != picture.front().text.size()) {
      line.fail("this line is " + std::to_string(line.text.size()) + " wide, the top line " +
                std::to_string(picture.front().text.size()));
    }
    if (line.text.find(kEscape) != std::string::npos) line.fail("a no-break space is not allowed");
  }
  return picture;
}

std::string_view between_corners(const Line& line) {
  return std::string_view(line.text).substr(1, line.text.size() - 2);
}

/// The character that a top line or a bottom line is drawn with.
char stroke_of(const Line& line) {
  const std::string_view edge = between_corners(line);
  const std::size_t place = edge.find_first_of("─═▀▄█░▒▓"_pc);
  if (place == std::string_view::npos) line.fail("this line needs at least one horizontal stroke");
  return edge[place];
}

/// Whatever interrupts the stroke is the title: at the left, at the right, or else centred.
void read_title(const Line& line, char stroke, TitlePosition leftmost, WindowLayout& layout) {
  const std::string_view edge = between_corners(line);
  const std::size_t first = edge.find_first_not_of(stroke);
  if (first == std::string_view::npos) return;
  const std::size_t end = edge.find_last_not_of(stroke) + 1;
  if (!layout.title.text().empty()) line.fail("a window has only one title");
  if (end - first > Title::kMaxLength) line.fail("a title has at most 40 characters");

  // In `── Menu ──` the title runs from 2 up to 8 of 10 characters, blanks included, and touches
  // neither end, so it is centred. The cast needs each edge's positions to follow each other as
  // left, centre, right.
  const int place = first == 0 ? 0 : end == edge.size() ? 2 : 1;
  layout.title = edge.substr(first, end - first);
  layout.title_position = static_cast<TitlePosition>(static_cast<int>(leftmost) + place);
}

void read_frame(const Picture& picture, WindowLayout& layout) {
  const Line& top = picture.front();
  const Line& bottom = picture.back();
  Frame& frame = layout.frame;
  // Clockwise from the top stroke to the top left corner. Row 1 supplies the sides; it exists
  // because `read_size` has already refused a border with nothing inside.
  frame = Frame(std::string{stroke_of(top), top.text.back(), picture[1].text.back(),
                            bottom.text.back(), stroke_of(bottom), bottom.text.front(),
                            picture[1].text.front(), top.text.front()});
  for (std::size_t row = 2; row + 1 < picture.size(); ++row) {
    if (picture[row].text.front() != frame.left || picture[row].text.back() != frame.right) {
      picture[row].fail("each side of a frame is one character all the way down");
    }
  }
  read_title(top, frame.top, TitlePosition::TopLeft, layout);
  read_title(bottom, frame.bottom, TitlePosition::BottomLeft, layout);
}

// The area measures the inside: a picture of 5 lines with 20 characters each gives a height of 3
// and a width of 18. The position read from `at` is kept.
Area read_size(const Picture& picture, Area area) {
  area.width = static_cast<int>(picture.front().text.size()) - 2;
  area.height = static_cast<int>(picture.size()) - 2;
  if (area.empty()) picture.front().fail("there is nothing inside this border");
  if (area.right() > kScreenColumns || area.bottom() > kMostRows) {
    picture.front().fail("the window does not fit the screen");
  }
  return area;
}

/// Reads `at`, `fill`, `frame` and `shadow`.
WindowLayout read_layout(Source& source, const Palette& palette) {
  WindowLayout layout;
  Statement at = source.expect("at");
  layout.area.column = at.number(1, kScreenColumns);
  layout.area.row = at.number(1, kMostRows);
  at.finish();

  Statement fill = source.expect("fill");
  // This replaces all colours, so those of frame and shadow have to be set after it.
  layout.colours = {.fill = palette.read(fill)};
  fill.finish();

  if (auto frame = source.accept("frame")) {
    if (frame->accept("none")) {
      // The picture still needs a border, which then only marks the size; `read_window` takes no
      // characters or title from it.
      layout.frame = kNoFrame;
    } else {
      layout.colours.frame = palette.read(*frame);
    }
    frame->finish();
  }
  if (auto shadow = source.accept("shadow")) {
    layout.colours.shadow = shadow->at_end() ? kShadow : palette.read(*shadow);
    shadow->finish();
  }
  return layout;
}

void paint_area(const Area& area, Attribute attribute, Window& window) {
  for (int row = area.row; row <= area.bottom(); ++row) {
    for (int column = area.column; column <= area.right(); ++column) {
      window.cells[window.cell_index(column, row)].attribute = attribute;
    }
  }
}

/// Whether the text occurs at all.
bool paint_text(std::string_view text, Attribute attribute, const Picture& picture,
                Window& window) {
  bool found = false;
  // An empty text would match everywhere, so the loop does not run for it and the caller reports
  // it as absent.
  for (int row = 1; row <= window.area.height && !text.empty(); ++row) {
    const std::string_view line = between_corners(picture[row]);
    // Going on one character later also finds overlapping places: `aa` is in `aaa` at 0 and at 1,
    // which are columns 1 and 2.
    for (auto at = line.find(text); at != std::string_view::npos; at = line.find(text, at + 1)) {
      paint_area({static_cast<int>(at) + 1, row, static_cast<int>(text.size()), 1}, attribute,
                 window);
      found = true;
    }
  }
  return found;
}

Area read_painted_area(Statement& paint, const Window& window) {
  Area area;
  area.column = paint.number(1, window.area.width);
  area.row = paint.number(1, window.area.height);
  paint.expect("size");
  area.width = paint.number(1, window.area.width - area.column + 1);
  area.height = paint.number(1, window.area.height - area.row + 1);
  return area;
}

void apply_paint(Statement& paint, Attribute attribute, const Picture& picture, Window& window) {
  if (paint.accept("at")) {
    paint_area(read_painted_area(paint, window), attribute, window);
  } else if (paint.accept("lines")) {
    for (Cell& cell : window.cells) {
      // The single and double box lines lie between these two; shades and blocks lie outside and
      // keep their attribute.
      if (cell.character >= U'│'_pc && cell.character <= U'┌'_pc) cell.attribute = attribute;
    }
  } else {
    do {
      const std::string text = paint.text();
      if (!paint_text(text, attribute, picture, window)) {
        paint.fail("the picture does not hold \"" + text + "\"");
      }
    } while (!paint.at_end());
  }
  paint.finish();
}

PositionTriplet& named_position(Statement& statement, StatusPositions& positions) {
  if (statement.accept("date")) return positions.date;
  if (statement.accept("clock")) return positions.clock;
  if (statement.accept("lock-keys")) return positions.lock_keys;
  if (statement.accept("data-set")) return positions.data_set;
  statement.fail("expected date, clock, lock-keys or data-set");
}

}  // namespace

Window read_window(Source& source, const Palette& palette) {
  WindowLayout layout = read_layout(source, palette);
  const Picture picture = read_picture(source);
  layout.area = read_size(picture, layout.area);
  if (layout.frame != kNoFrame) read_frame(picture, layout);

  Window window(layout);
  for (int row = 1; row <= layout.area.height; ++row) {
    for (int column = 1; column <= layout.area.width; ++column) {
      // The picture's border holds index 0, so the window's columns and rows, which count from 1,
      // serve as indexes unchanged.
      window.cells[window.cell_index(column, row)].character = picture[row].text[column];
    }
  }
  // Applied in the order of the source, so a later `paint` wins where two overlap.
  while (auto paint = source.accept("paint")) {
    const Attribute attribute = palette.read(*paint);
    apply_paint(*paint, attribute, picture, window);
  }
  return window;
}

std::string window_image(const Window& window) {
  ByteWriter image;
  write_window_image(image, &window);
  return image.written();
}

bool accept_screen_setting(Source& source, const Palette& palette, ScreenSettings& settings) {
  std::optional<Statement> statement;
  if ((statement = source.accept("rows"))) {
    settings.rows = statement->number(platform::kStandardRows, kMostRows);
  } else if ((statement = source.accept("backdrop"))) {
    const std::string character = statement->text(1);
    if (character.empty()) statement->fail("expected one character");
    settings.backdrop = {character.front(), palette.read(*statement)};
  } else if ((statement = source.accept("position"))) {
    PositionTriplet& position = named_position(*statement, settings.positions);
    position.column = static_cast<std::uint8_t>(statement->number(1, kScreenColumns));
    position.row = static_cast<std::uint8_t>(statement->number(1, kMostRows));
    if (statement->accept("form")) {
      position.option = static_cast<std::uint8_t>(statement->number(0, UINT8_MAX));
    }
  } else {
    // Nothing has been taken when no keyword fits, so the caller can try the same statement as
    // something else.
    return false;
  }
  statement->finish();
  return true;
}

}  // namespace tools
