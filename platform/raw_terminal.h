#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_decoder.h"
#include "platform/screen.h"

namespace platform {

/// The terminal on standard input and output, in raw mode on its alternate screen, with the keypad
/// sending what terminfo says, for as long as this lives. A crash puts it back too, and a stop for
/// as long as it lasts. There can be only one.
class RawTerminal {
 public:
  RawTerminal();
  ~RawTerminal();
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  Dialect dialect() const { return dialect_; }

  /// Sends what has changed. A terminal that is too small is asked to grow, and gets a notice.
  void show(std::span<const Cell> cells, Cursor cursor);

  /// Whether the terminal is now too small for the last screen.
  bool is_too_small() const;

  void ring_bell();

  /// Puts the terminal back as it was found, until `resume` or the next `show`.
  void suspend();
  void resume();

  /// Has the next `show` draw everything.
  void distrust();

 private:
  void follow_terminal_size();
  void follow_continuation();
  void draw_cells(std::span<const Cell> cells);
  void draw_notice();
  void shape_cursor(CursorShape shape);

  Dialect dialect_;
  std::string mode_settings_;
  bool suspended_ = true;
  int rows_needed_ = kStandardRows;
  int rows_asked_for_ = 0;
  std::vector<Cell> drawn_;  ///< empty when the terminal shows something else
  std::optional<CursorShape> cursor_shape_;
};

}  // namespace platform
