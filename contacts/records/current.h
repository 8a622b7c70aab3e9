#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "contacts/data/fields.h"
#include "contacts/data/record.h"

// Each file has one record buffer, which the screens show and edit in place. `browse.h` moves the
// buffers through the files and `changes.h` stores them.

namespace contacts {

Record& current_record(FileId file);

/// The fields of the current records; see `Record`. `field_text(kContact.city)`.
inline std::string field_text(const Field& field) { return current_record(field.file).text(field); }
inline std::string field_trimmed(const Field& field) {
  return current_record(field.file).trimmed(field);
}
inline bool field_is_blank(const Field& field) {
  return current_record(field.file).is_blank(field);
}
inline std::int64_t field_number(const Field& field) {
  return current_record(field.file).number(field);
}
inline void set_field(const Field& field, std::string_view text) {
  current_record(field.file).set(field, text);
}
inline void set_field_number(const Field& field, std::int64_t number) {
  current_record(field.file).set_number(field, number);
}

/// The record that the file's last index step reached, and that `read_current` reads. The search
/// list shares it.
RecordNumber& current_number(FileId file);

/// The stored record that the buffer was read from or saved to, and the only one that it is ever
/// written over. 0 for a cleared buffer and for a new record that is not yet saved.
RecordNumber& buffer_origin(FileId file);

/// Whether the file has a record to show, as the last read or `is_consistent` found.
bool& record_present(FileId file);

/// What a list screen shows of its file.
struct ListView {
  RecordNumber top_record = 0;
  int row = 1;  ///< of the current record, from 1
  int rows_drawn = 0;
  int rows_per_screen = 1;  ///< starts as the file's own; 1 while a single row is edited
};

ListView& list_view(FileId file);

struct RecordLayer {
  /// The screen on top, whose file is the current one.
  Screen current_screen = Screen::Contacts;

  /// While it is off, nothing is redrawn.
  bool display = true;

  /// Set while the screen switch redraws: reading a list's record then keeps its row.
  bool switching = false;

  /// A file whose record is read without asking whether it belongs to the current contact.
  std::optional<FileId> traced_parent;

  /// Redraws the top screen window. The screens install it; it is not called while `display` is
  /// off.
  std::function<void()> redraw_hook;
};

RecordLayer& record_layer();

inline Screen current_screen() { return record_layer().current_screen; }
inline FileId current_file() { return shown_file(current_screen()); }

/// While it is set a read fills only its own buffer: it neither checks the record nor moves the
/// linked files. The search list sets it while it runs.
bool& list_reading();

/// Empties every buffer, and gives every file no current record and a fresh list view.
void reset_current_records();

}  // namespace contacts
