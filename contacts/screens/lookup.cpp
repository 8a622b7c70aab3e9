/*
 * Lets a field rule pick a record of another file from a search list, and leaves that record as
 * the file's current one. The two public lookups differ only in what Esc does and share one path:
 * seek near the typed value, run the list, store the chosen number and read the record. The
 * category form edits its field straight in the category list's buffer, and is handed to the
 * record code as a callback.
 */
#include "contacts/screens/lookup.h"

#include "contacts/data/keys.h"
#include "contacts/records/browse.h"
#include "contacts/records/changes.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/list_lines.h"
#include "contacts/screens/message_box.h"
#include "platform/override.h"
#include "runtime/dialogs/popup.h"
#include "runtime/fields/editor.h"
#include "runtime/input/sound.h"
#include "runtime/system/global_space.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

enum class OnEsc { Refuse, Add };

RecordNumber pick_near(IndexId index, std::string_view value, OnEsc on_esc) {
  // The comparison needs the text without its trailing blanks: "SMI   " would not match the key
  // "SMITH", while "SMI" does. A found key such as "SNOW" is no match, and the typed text then
  // does not become the start of the list.
  const std::string typed = trim_right(value);
  const auto key = seek_index_key(index, make_key_sortable(index, value));
  const bool matches = key && key->starts_with(typed);
  if (!matches) seek_index_key(index, "");

  SearchRequest request = search_request(index);
  request.start = matches ? typed : "";
  request.typed = typed;
  request.esc_refused = on_esc == OnEsc::Refuse;
  return run_search_list(index_file(index), request);
}

RecordNumber add_category() {
  const auto report = [](std::string_view text) {
    show_app_message_box("ERROR", text, kErrorSeconds);
  };
  return add_category_from_form({.edit = edit_category_popup, .report = report});
}

bool look_up(IndexId index, std::string_view value, OnEsc on_esc) {
  const FileId file = definition(index).file;
  // A lookup in the current file is refused before anything moves, because the steps below replace
  // the file's current number and its buffer.
  if (file == current_file()) return false;
  RecordNumber chosen = pick_near(index, value, on_esc);
  // Zero or less means that nothing was chosen. Only the category list has a form for adding, so
  // elsewhere that result stands.
  if (chosen <= 0 && on_esc == OnEsc::Add && file == FileId::CategoryList) chosen = add_category();

  field_editor().last_key = Key::None;
  current_number(file) = chosen;
  return read_current(file, chosen > 0);
}

OwnedWindow open_category_form(const Field& field, std::string_view label) {
  // With the label's 11 characters and a field of 20 the form is 31 wide, and on 80 columns it
  // starts at (80 - 31) / 2 + 1 = 25.
  const int width = static_cast<int>(label.size() + field.width);
  return open_picture_window(
      {.area = {(screen_columns() - width) / 2 + 1, (screen_rows() + 1) / 2, width, 1},
       .colours = {kPopupText, on(White, Green), kShadow},
       .title = " (Push `Esc' again, or) add a new- "},
      label);
}

}  // namespace

bool lookup_in_file(IndexId index, std::string_view value) {
  return look_up(index, value, OnEsc::Refuse);
}

bool lookup_in_file_with_add(IndexId index, std::string_view value) {
  return look_up(index, value, OnEsc::Add);
}

bool edit_category_popup() {
  constexpr std::string_view kLabel = " Category: ";
  const Field& field = kCategoryList.category;
  if (field.security_level > access_level()) return false;
  const OwnedWindow form = open_category_form(field, kLabel);
  if (!form) return false;
  set_window_shown(true, form);

  // The form's only field counts as number 1 while the form is open, and the number of the field
  // underneath returns on every way out.
  const platform::Override kept_number(field_editor().field_number, 1);
  std::string value = field_text(field);
  for (;;) {
    const FieldExit exit =
        get_field(value, {.column = kLabel.size() + 1, .picture = field.picture, .window = form});
    // The text is stored before the key is examined, so the buffer is changed after Esc as well.
    // Keys other than Esc and F10 just reopen the field with the same text.
    set_field(field, value);
    if (exit.key == Key::Esc) return false;
    if (exit.key != Key::F10) continue;
    if (!is_blank_text(value)) return true;
    // A blank entry could never be used, nor taken off the list again.
    beep(Beep::Refusal);
  }
}

}  // namespace contacts
