/*
 * Keeps the insert mode and the cursor's start-up shape in one record for the program, and passes
 * the other cursor and video calls on to the platform. Setting the insert mode changes only the
 * flag; toggling it changes the visible shape as well.
 */
#include "runtime/input/cursor.h"

#include <utility>

#include "platform/program.h"
#include "platform/state.h"

namespace runtime {
namespace {

struct CursorModule {
  bool started = false;
  bool inserting = false;
  CursorShape start_up_shape = CursorShape::Normal;
};

CursorModule& cursor_module() { return platform::program_state<CursorModule>(); }

void restore_cursor_at_exit() { set_cursor_shape(cursor_module().start_up_shape); }

}  // namespace

void init_cursor_shapes() {
  // A second run would take a shape set in the meantime for the start-up shape, and register the
  // exit routine again.
  if (std::exchange(cursor_module().started, true)) return;
  cursor_module().start_up_shape = cursor_state().shape;
  platform::at_program_end(restore_cursor_at_exit);
}

Cursor cursor_state() { return platform::cursor(); }

void set_cursor_state(const Cursor& cursor) {
  move_cursor(cursor.column, cursor.row);
  set_cursor_shape(cursor.shape);
}

bool insert_mode() { return cursor_module().inserting; }

void set_insert_mode(bool inserting) { cursor_module().inserting = inserting; }

CursorShape editing_cursor_shape() {
  return insert_mode() ? CursorShape::Block : CursorShape::Normal;
}

CursorShape toggle_insert_cursor() {
  set_insert_mode(!insert_mode());
  set_cursor_shape(editing_cursor_shape());
  return editing_cursor_shape();
}

void clear_screen_line(int row) {
  // A row off the screen is ignored, and the cursor stays where it is.
  if (row < 1 || row > platform::screen_rows()) return;
  move_cursor(1, row);
  platform::clear_to_end_of_line();
}

platform::VideoMode current_video_mode() { return platform::video_mode(); }

void video_mode_call(VideoFunction function, VideoState& state) {
  if (function == VideoFunction::SetMode) platform::set_video_mode(state.mode);
  // The whole record is replaced, so the columns and the page go back to their defaults.
  if (function == VideoFunction::GetMode) state = {.mode = current_video_mode()};
}

}  // namespace runtime
