/*
 * Turns windows into bytes and back. An image is a head of fixed size, then runs of text that
 * share an attribute, then a zero flag. Writing leaves out blanks in the fill attribute, because a
 * newly opened window already holds them. Reading opens a window from the head and writes the runs
 * into it, consuming the image in order so that the reader stands at whatever follows.
 */
#include "runtime/windows/window_image.h"

#include <optional>

#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr std::size_t kFrameSize = 8;
constexpr std::uint8_t kRunFollows = 1;
constexpr std::uint8_t kEndOfImage = 0;

/// This many blanks take more room than the head of a new run.
constexpr int kGapThatEndsRun = 6;

struct TextRun {
  Attribute attribute = 0;
  int column = 0;
  int row = 0;
  std::string_view text;
};

/// Nothing at the end of the image, and for a run that is cut short.
std::optional<TextRun> read_run(ByteReader& file) {
  if (file.u8() == kEndOfImage) return std::nullopt;
  // Braces evaluate their items from left to right, which keeps the reads in file order; the last
  // one takes the length and then that many characters. `ok` is asked afterwards, so one test
  // covers the whole run.
  const TextRun run{file.u8(), file.u8(), file.u8(), file.bytes(file.u8())};
  return file.ok() ? std::optional(run) : std::nullopt;
}

/// How many of a row's cells belong to the run that the first one starts.
std::size_t run_length(const std::vector<Cell>& cells, Cell blank) {
  std::size_t length = 1;
  // Blanks count towards the run only once a later cell of it is found. "A", five blanks and "B"
  // make a run of 7; with six blanks the difference reaches 6 and the run ends after "A".
  for (std::size_t next = 1; next < cells.size() && next - length < kGapThatEndsRun; ++next) {
    if (cells[next].attribute != cells.front().attribute) break;
    if (cells[next] != blank) length = next + 1;
  }
  return length;
}

void write_row(ByteWriter& file, const Window& window, int row) {
  const Cell blank{' ', window.colours.fill};
  for (int column = 1; column <= window.area.width;) {
    if (window.cells[window.cell_index(column, row)] == blank) {
      ++column;
      continue;
    }
    // Takes the rest of the row, then cuts it to the run. The loop goes on behind the run, where
    // skipped blanks cost no bytes.
    std::vector<Cell> run = read_window_cells(column, row, window.area.width, &window);
    run.resize(run_length(run, blank));
    file.u8(kRunFollows).u8(run.front().attribute).u8(column).u8(row);
    file.u8(run.size()).bytes(characters_of(run));
    column += static_cast<int>(run.size());
  }
}

}  // namespace

WindowLayout read_window_head(ByteReader& file) {
  WindowLayout layout;
  layout.number = file.u8();
  layout.area = {file.i16(), file.i16(), file.u8(), file.u8()};
  layout.colours = {file.u8(), file.u8(), file.u8()};
  const std::string_view frame = file.bytes(kFrameSize);
  // `Frame` reads eight characters with `at`, so an empty view must not reach it.
  layout.frame = frame.empty() ? kNoFrame : Frame(frame);
  layout.title_position = TitlePosition{file.u8()};
  const std::size_t title_length = file.u8();
  // The title field takes 40 bytes whatever its length, which keeps the head at 60: 1 + 4 + 2 + 3
  // + 8 + 1 + 1 + 40.
  layout.title = file.bytes(Title::kMaxLength).substr(0, title_length);
  return layout;
}

void write_window_head(ByteWriter& file, const WindowLayout& layout) {
  const Area& area = layout.area;
  const Frame& frame = layout.frame;
  file.u8(layout.number);
  file.i16(static_cast<std::int16_t>(area.column)).i16(static_cast<std::int16_t>(area.row));
  file.u8(area.width).u8(area.height);
  file.u8(layout.colours.fill).u8(layout.colours.frame).u8(layout.colours.shadow);
  file.u8(frame.top).u8(frame.top_right).u8(frame.right).u8(frame.bottom_right);
  file.u8(frame.bottom).u8(frame.bottom_left).u8(frame.left).u8(frame.top_left);
  file.u8(static_cast<std::uint8_t>(layout.title_position));
  // One byte for the length and 40 for the text, the field that `read_window_head` expects.
  file.counted_text(layout.title.text(), Title::kMaxLength + 1);
}

PositionTriplet read_position_triplet(ByteReader& file) {
  return {file.u8(), file.u8(), file.u8()};
}

void write_position_triplet(ByteWriter& file, const PositionTriplet& triplet) {
  file.u8(triplet.column).u8(triplet.row).u8(triplet.option);
}

void read_window_from_file(ByteReader& file, OwnedWindow& slot) {
  const WindowLayout layout = read_window_head(file);
  // Must be read before the old window is closed, since nothing else remembers it.
  const bool was_shown = slot && slot->shown;
  close_window(slot);
  if (file.ok()) slot = open_window(layout);
  // The runs are read even when no window was opened, so that the reader gets past them to the
  // next image.
  while (const auto run = read_run(file)) {
    if (slot) write_window_text(run->text, run->attribute, run->column, run->row, slot);
  }
  // The new window is hidden while the runs are written and is drawn once, here.
  set_window_shown(was_shown, slot);
}

void skip_window_image(ByteReader& file) {
  read_window_head(file);
  while (read_run(file)) {
  }
}

void write_window_image(ByteWriter& file, const Window* window) {
  if (window == nullptr) return;
  write_window_head(file, *window);
  for (int row = 1; row <= window->area.height; ++row) write_row(file, *window, row);
  file.u8(kEndOfImage);
}

}  // namespace runtime
