#pragma once

#include "platform/screen.h"

namespace runtime {

using platform::Cursor;
using platform::CursorShape;
using platform::move_cursor;
using platform::set_cursor_shape;

/// Has the shape that the cursor has now restored at the program's end. Later calls do nothing.
void init_cursor_shapes();

/// Reads, or sets, both position and shape.
Cursor cursor_state();
void set_cursor_state(const Cursor& cursor);

/// Puts the cursor back as it was, position and shape, at the end of a scope.
class KeptCursor {
 public:
  KeptCursor() = default;
  ~KeptCursor() { set_cursor_state(kept_); }
  KeptCursor(const KeptCursor&) = delete;
  KeptCursor& operator=(const KeptCursor&) = delete;

 private:
  Cursor kept_ = cursor_state();
};

/// The insert mode that the field editor and the memo editor share; off at the start.
bool insert_mode();
void set_insert_mode(bool inserting);

/// A block in insert mode, else the normal shape.
CursorShape editing_cursor_shape();

/// Flips the insert mode, and gives the cursor the shape that goes with it, which it returns.
CursorShape toggle_insert_cursor();

/// Moves the cursor to the start of a row and clears the row.
void clear_screen_line(int row);

platform::VideoMode current_video_mode();

enum class VideoFunction { SetMode = 0, GetMode = 15 };

struct VideoState {
  platform::VideoMode mode = platform::VideoMode::Colour80;
  int columns = platform::kScreenColumns;
  int active_page = 0;
};

/// Sets the record's mode, or fills the record.
void video_mode_call(VideoFunction function, VideoState& state);

}  // namespace runtime
