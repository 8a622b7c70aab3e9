#pragma once

#include <string_view>

#include "runtime/windows/window_text.h"

namespace transfer {

/// A cell of a window, from 1.
struct Position {
  int column = 1;
  int row = 1;

  constexpr Position moved(int columns, int rows = 0) const {
    return {column + columns, row + rows};
  }
};

/// Writes a text just as it is. Records, names and paths come from files, and no byte of theirs may
/// act as an escape.
inline void write_text(std::string_view text, Position at, runtime::Window* window,
                       runtime::Attribute attribute = runtime::kKeepAttribute) {
  runtime::write_window_text(runtime::escape_text(text), attribute, at.column, at.row, window);
}

}  // namespace transfer
