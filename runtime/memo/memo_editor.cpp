/*
 * Shows memos in a field and edits them there. `edit_memo` loads the chain into a `MemoText`, lets
 * `run_editor` apply keys to it until one ends the edit, and then saves the text in one of two
 * ways. By default the old blocks are overwritten and only the owner's buffer learns the new first
 * block. With `owner_write_through` the text goes into new blocks, and the stored owner is changed
 * as well.
 */
#include "runtime/memo/memo_editor.h"

#include <algorithm>
#include <array>

#include "platform/state.h"
#include "runtime/database/database.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/start_up.h"
#include "runtime/fields/editor.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/memo/chain.h"
#include "runtime/memo/memo_text.h"
#include "runtime/text/bytes.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr Attribute kTrackColour = on(LightGrey, Black);
constexpr Attribute kThumbColour = on(White, Black);

/// These end a field, but move about in a memo.
constexpr std::array kMemoKeys{Key::Enter, Key::Tab,  Key::CtrlEnter, Key::Up,     Key::Down,
                               Key::PgUp,  Key::PgDn, Key::CtrlHome,  Key::CtrlEnd};

bool ends_memo(Key key) {
  return is_field_exit_key(key) &&
         std::find(kMemoKeys.begin(), kMemoKeys.end(), key) == kMemoKeys.end();
}

void show_lines(const MemoText& memo, const FieldView& view, Attribute attribute) {
  for (int row = 0; row < memo.shape.rows; ++row) {
    // Escaped, so that characters of the memo which have a meaning in coded text are shown as they
    // are.
    write_window_text(escape_text(memo_line(memo, memo.top_line + row)), attribute, view.column,
                      view.row + row, view.window);
  }
}

OwnedWindow open_scroll_bar(MemoShape shape, ScreenPlace corner) {
  // The column just right of the text: a memo 76 wide that starts in column 3 has its bar in
  // column 79.
  OwnedWindow bar = open_window({.area = {corner.column + shape.width, corner.row, 1, shape.rows},
                                 .colours = {.fill = kTrackColour},
                                 .frame = kNoFrame});
  set_window_shown(true, bar);
  return bar;
}

void show_thumb(const MemoText& memo, Window* bar) {
  // Without a bar window the memo can still be edited.
  if (bar == nullptr) return;
  for (int row = 1; row <= memo.shape.rows; ++row) {
    write_window_text("░"_pc, kTrackColour, 1, row, bar);
  }
  write_window_text("█"_pc, kThumbColour, 1, memo_thumb_row(memo), bar);
}

/// Edits until a key that the editor has no use for, and returns that key.
Key run_editor(MemoText& memo, const FieldView& view, Window* bar) {
  const ScreenPlace corner = screen_place(view);
  for (;;) {
    show_lines(memo, view, field_settings().attributes.inverse);
    show_thumb(memo, bar);
    set_cursor_shape(editing_cursor_shape());
    move_cursor(corner.column + memo.column(), corner.row + memo.line() - memo.top_line);

    const Key key = read_key();
    if (ends_memo(key)) return key;
    // Toggled before `insert_mode()` is read below. Ins then goes on to `apply_memo_key`, which
    // accepts it without a change.
    if (key == Key::Ins) toggle_insert_cursor();
    if (!apply_memo_key(memo, key, insert_mode())) sound_refused_key();
  }
}

/// The editor with its scroll bar, help and calendar. It ends with the first page in view.
Key edit_text(MemoText& memo, const FieldView& view, Window* help) {
  const OwnedWindow bar = open_scroll_bar(memo.shape, screen_place(view));
  const auto& calendar = memo_settings().calendar;
  DayNumber day = today_serial();
  for (;;) {
    const Key key = run_editor(memo, view, bar);
    field_editor().last_key = key;
    return_to_first_page(memo);
    if (key == Key::F1) {
      show_edit_menu_bar(help);
    } else if (key != Key::F2) {
      // Only F1 and F2 stay in the loop. F2 without a calendar does nothing more than go round
      // again.
      return key;
    } else if (calendar) {
      // If no day is chosen the old one stays, and the next F2 opens the calendar there.
      day = calendar(day).value_or(day);
    }
  }
}

RecordNumber first_block(const MemoField& field) {
  return ByteReader({field.owner.data(), field.owner.size()}, field.offset).i32();
}

/// Changes only the memo field of the stored record, whatever else has changed in the buffer.
void link_into_stored_owner(const MemoField& field, RecordNumber first) {
  const RecordNumber number = field.owner_number;
  // Also covers an owner that is not stored yet, whose number is 0; its memo is then linked only
  // in the buffer.
  if (number <= kStatusRecord || number >= file_slot_count_retry(field.file)) return;
  std::string stored(field.file.record_length, '\0');
  read_record_retry(field.file, number, stored);
  const bool locked = record_status(stored) == kLockedRecord;
  // A record that is neither live nor locked is left alone, so a deleted owner does not come back
  // to life through the status set below.
  if (!locked && record_status(stored) != kLiveRecord) return;
  set_record_status(stored, kLiveRecord);
  store_i32(stored, field.offset, first);
  write_record_retry(field.file, number, stored);
}

void save_over_old_blocks(const MemoField& field, std::string_view text) {
  std::vector<RecordNumber> unused;
  // `first_block` reads the old number from the same four bytes that the result then overwrites,
  // so the call must finish before the store. Until the caller stores the owner, its record in the
  // file still names the old first block.
  store_i32(field.owner, field.offset, write_memo(field.file, first_block(field), text, unused));
  for (const RecordNumber block : unused) delete_record_retry(field.file, block);
}

/// Each step is on the disk before the next, so wherever the program stops the stored owner has
/// the whole of the old text or of the new.
void save_beside_old_blocks(const MemoField& field, std::string_view text) {
  // Collected while the buffer still names the old memo; after `store_i32` below, the old chain
  // could no longer be found from it.
  const std::vector<RecordNumber> old_blocks = memo_blocks(field.file, first_block(field));
  const RecordNumber first = add_memo(field.file, text);
  // The new blocks must be on the disk before an owner points to them, and the second flush puts
  // that owner there before its old blocks go. A stop in between leaves at worst some blocks that
  // nobody points to.
  flush_data_file_retry(field.file);
  link_into_stored_owner(field, first);
  flush_data_file_retry(field.file);
  store_i32(field.owner, field.offset, first);
  for (const RecordNumber block : old_blocks) delete_record_retry(field.file, block);
}

}  // namespace

MemoSettings& memo_settings() { return platform::program_state<MemoSettings>(); }

void init_memo_module() {
  init_ui_runtime();
  init_isam_engine();
}

void show_memo(DataFile& file, RecordNumber first, const FieldView& view) {
  const MemoShape shape = memo_shape(view.picture);
  // Reads no more than the first page needs: 1064 characters for a picture of "76*14".
  const std::string first_page = read_memo(file, first, shape.width * shape.rows);
  show_lines(make_memo_text(shape, first_page), view, resolve_field_attribute(view.attribute));
}

Key edit_memo(const MemoField& field, const FieldView& view, Window* help) {
  const MemoShape shape = memo_shape(view.picture);
  MemoText memo =
      make_memo_text(shape, read_memo(field.file, first_block(field), shape.capacity()));

  const CursorShape entry_shape = cursor_state().shape;
  const Key last_key = edit_text(memo, view, help);
  set_cursor_shape(entry_shape);
  // The editor drew in the inverse attribute; this brings back the field's own. `edit_text` has
  // already returned to the first page, so the same lines show as from `show_memo`.
  show_lines(memo, view, resolve_field_attribute(view.attribute));

  field_editor().backward = last_key == Key::CtrlPgUp;
  // Leaves before either save, so after Esc both the file and the owner's buffer are as they were.
  if (last_key == Key::Esc) return last_key;
  if (memo_settings().owner_write_through) {
    save_beside_old_blocks(field, memo.text);
  } else {
    save_over_old_blocks(field, memo.text);
  }
  return last_key;
}

}  // namespace runtime
