#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "runtime/database/descriptors.h"
#include "runtime/fields/field_view.h"
#include "runtime/input/key.h"
#include "runtime/text/dates.h"

// Memos on the screen. Their `FieldView` has a picture like "76*14"; its type and width are unused.

namespace runtime {

struct MemoSettings {
  /// A saved memo is linked into the stored owner at once, so that abandoning the rest of the
  /// owner's edit cannot leave it pointing at blocks that have moved. The text then goes into new
  /// blocks and is committed, and the old ones are deleted last.
  bool owner_write_through = false;

  /// F2: shows a calendar at a day, and gives the day chosen.
  std::function<std::optional<DayNumber>(DayNumber)> calendar;
};

MemoSettings& memo_settings();

/// Starts the modules that memos need.
void init_memo_module();

/// A memo field in the buffer of the record that owns it.
struct MemoField {
  DataFile& file;
  std::span<char> owner;
  std::size_t offset = 0;         ///< of the field's four bytes in `owner`
  RecordNumber owner_number = 0;  ///< used only to write through; 0 when it is not stored yet
};

/// Writes the first page of the memo that begins at block `first`.
void show_memo(DataFile& file, RecordNumber first, const FieldView& view);

/// Edits the memo, with `help` on F1, and returns the key that ended it. It leaves that key in
/// `field_editor().last_key` too, and sets `backward` after Ctrl-PgUp. Unless the key is Esc the
/// memo is saved, and the field in the buffer then names its new first block: without
/// write-through the caller must store the owner, and commit.
Key edit_memo(const MemoField& field, const FieldView& view, Window* help);

}  // namespace runtime
