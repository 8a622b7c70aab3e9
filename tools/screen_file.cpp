/*
 * Compiles windows and screen settings into the bytes of a screen file. Colour definitions and
 * settings apply as they are met, and any other statement must begin a window. The header goes
 * first, with the background window inside it, and the numbered windows follow in the order of the
 * source.
 */
#include "tools/screen_file.h"

#include "runtime/windows/window_image.h"
#include "runtime/windows/window_set.h"
#include "tools/window_source.h"

namespace tools {
namespace {

using namespace runtime;

struct ScreenFile {
  ScreenSettings settings;
  std::optional<Window> background;
  std::vector<Window> windows;
};

void read_any_window(Source& source, const Palette& palette, ScreenFile& file) {
  Statement heading = source.statement();
  if (!heading.accept("window")) heading.fail("unexpected '" + heading.word() + "'");
  // The background is window 0, a number that the source cannot give itself.
  const int number = heading.accept("background") ? 0 : heading.number(1, kLastWindowNumber);
  heading.finish();

  bool taken = number == 0 && file.background;
  for (const Window& other : file.windows) taken |= other.number == number;
  if (taken) heading.fail("there is such a window already");

  Window window = read_window(source, palette);
  // Compares with the rows set so far, so a statement that changes them must stand before the
  // windows that rely on it.
  if (window.area.bottom() > file.settings.rows) heading.fail("the window needs more rows");
  window.number = static_cast<std::uint8_t>(number);
  if (number == 0) {
    file.background = std::move(window);
  } else {
    file.windows.push_back(std::move(window));
  }
}

// Column 0 means that a position was not given, as columns on the screen count from 1.
bool has_positions(const StatusPositions& positions) {
  return positions.date.column != 0 || positions.clock.column != 0 ||
         positions.lock_keys.column != 0 || positions.data_set.column != 0;
}

// After the rows and the backdrop, a 1 announces the background's image and a further 1 the
// positions; a 0 ends the header.
void write_header(ByteWriter& bytes, const ScreenFile& file) {
  const ScreenSettings& settings = file.settings;
  bytes.u8(static_cast<std::uint8_t>(settings.rows));
  bytes.u8(settings.backdrop.character).u8(settings.backdrop.attribute);
  if (file.background) write_window_image(bytes.u8(1), &*file.background);
  if (has_positions(settings.positions)) {
    bytes.u8(1);
    // The order of the fields comes from kScreenFilePositions and is part of the format.
    for (const auto field : kScreenFilePositions) {
      write_position_triplet(bytes, settings.positions.*field);
    }
  }
  bytes.u8(0);
}

}  // namespace

std::string compile_screen_file(Source& source) {
  ScreenFile file;
  Palette palette;
  while (source.has_statement()) {
    if (palette.accept_definition(source)) continue;
    if (accept_screen_setting(source, palette, file.settings)) continue;
    read_any_window(source, palette, file);
  }
  // Without a background, the 1 in front of the positions would stand where the background's own 1
  // belongs.
  if (has_positions(file.settings.positions) && !file.background) {
    source.fail("positions can be stored only with a background window");
  }

  ByteWriter bytes;
  write_header(bytes, file);
  for (const Window& window : file.windows) write_window_image(bytes, &window);
  return bytes.written();
}

}  // namespace tools
