#pragma once

#include <string>
#include <string_view>

#include "runtime/input/key.h"

namespace runtime {

/// The most characters that a memo of any shape holds.
inline constexpr int kLongestMemo = 4096;

struct MemoShape {
  int width = 1;
  int rows = 1;  ///< the lines shown at once

  constexpr int line_count() const { return kLongestMemo / width; }
  constexpr int capacity() const { return line_count() * width; }
};

/// Reads a picture like "76*14": 76 columns, 14 rows. The result is always a usable shape.
MemoShape memo_shape(std::string_view picture);

/// A memo being edited: lines of one width, end to end, with no line breaks stored.
struct MemoText {
  MemoShape shape;
  std::string text;  ///< exactly `shape.capacity()` characters
  int position = 0;  ///< the cursor's index in `text`
  int top_line = 0;  ///< the first line in view, from 0

  int line() const { return position / shape.width; }
  int column() const { return position % shape.width; }
};

/// The stored text, padded or cut to the shape's capacity, with the cursor at its start.
MemoText make_memo_text(MemoShape shape, std::string_view stored);

std::string_view memo_line(const MemoText& memo, int line);

/// Types a character, wrapping words, or carries out an editing key, and brings the cursor into
/// view. Other keys do nothing. False, with nothing changed, when text would be pushed off the end.
[[nodiscard]] bool apply_memo_key(MemoText& memo, Key key, bool inserting);

/// Goes back to the first page, leaving the cursor where it stands in the view.
void return_to_first_page(MemoText& memo);

/// The row of the scroll bar's thumb, from 1. It is at an end only when the view is.
int memo_thumb_row(const MemoText& memo);

}  // namespace runtime
