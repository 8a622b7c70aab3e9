/*
 * Runs the edit dialogue on the current record and carries its effects to the places that depend
 * on it. edit_record reads the record afresh, lets edit_until_stored repeat the typing until the
 * store succeeds or the user gives up, and then reads it once more. Storing a contact also
 * rewrites the names in its linked lists. show_change comes last, since it draws from the buffers
 * that these steps leave behind.
 */
#include "contacts/commands/editing.h"

#include <optional>

#include "contacts/commands/navigation.h"
#include "contacts/commands/screen_stack.h"
#include "contacts/data/keys.h"
#include "contacts/screens/description.h"
#include "contacts/screens/drawing.h"
#include "contacts/screens/edit_loop.h"
#include "contacts/screens/field_texts.h"
#include "contacts/screens/layout.h"
#include "contacts/screens/message_box.h"
#include "platform/override.h"
#include "runtime/fields/settings.h"

namespace contacts {
namespace {

bool edit_fields(int first_field) {
  // The list row counts from 1 and the offset from 0, so row 3 passes 2.
  return edit_screen_fields(current_screen(), first_field, list_view(current_file()).row - 1);
}

void copy_names_into(Record& row) {
  const ListFields& fields = list_fields(row.file());
  row.set(fields.name, field_text(kContact.name));
  row.set(fields.company, field_text(kContact.company));
  if (row.file() == FileId::Categories) {
    row.set(kCategory.last_name, field_text(kContact.last_name));
  }
}

Saved rewrite_contact_and_names() {
  refresh_contact_name();
  const Saved saved = rewrite_record(FileId::Contacts);
  // A refused contact must not spread its names, so the linked rows are touched only after it is
  // stored.
  if (saved.outcome != SaveOutcome::Stored) return saved;
  const platform::Override quiet(record_layer().display, false);
  for (const FileId list : {FileId::Schedule, FileId::Categories}) {
    change_linked_records(list, copy_names_into);
    // Changing the linked records has moved through the list, so its first record is made current
    // again.
    first_in_set(list);
  }
  return saved;
}

// Compared before and after an edit, this key tells whether the record has changed its place in
// the browse order.
std::string browse_key(FileId file) { return build_key(current_record(file), browse_index(file)); }

}  // namespace

bool edit_until_stored(const std::function<Saved()>& store) {
  int first_field = 0;
  while (edit_fields(first_field)) {
    const Saved saved = store();
    switch (saved.outcome) {
      case SaveOutcome::Stored: return true;
      case SaveOutcome::NoRecord: return false;
      case SaveOutcome::Refused: break;
    }
    report_error(kDuplicateMessage);
    // `refused_by` is read only for a refusal, as the other outcomes have returned above. The edit
    // resumes at the field that the refusing index names, or at field 0 if it names none.
    const std::optional<Field>& field = definition(*saved.refused_by).re_edit_field;
    first_field = field ? place_on_screen(*field) : 0;
  }
  return false;
}

void edit_record() {
  const Screen screen = current_screen();
  const FileId file = shown_file(screen);
  if (!is_consistent(file)) return;
  // Reading from the buffer's own origin makes the edit start from what is stored. Changes made
  // only in the buffer are lost here, so a caller has to store them first.
  current_number(file) = buffer_origin(file);
  read_current(file);
  redraw_top();

  const std::string former_key = browse_key(file);
  edit_until_stored([file] {
    return file == FileId::Contacts ? rewrite_contact_and_names() : rewrite_record(file);
  });

  // Reading the record again drops what an abandoned edit has left in the buffer.
  reposition_or_first(file, buffer_origin(file));
  // After Esc the key is the former one, and the list keeps its layout.
  if (browse_key(file) != former_key) place_in_list(file);
  show_change(screen);
}

void open_notes() {
  const Screen screen = current_screen();
  runtime::FieldSettings& settings = runtime::field_settings();
  settings.default_attribute = settings.attributes.field;
  if (screen == Screen::Schedule || screen == Screen::Activities) {
    show_item_description(screen);
  } else {
    edit_screen_memo(screen);
  }
  // Neither editor reports how it was left, so the record is rewritten in any case.
  rewrite_record(shown_file(screen));
  redraw_top();
}

void show_change(Screen screen) {
  if (is_list(screen)) {
    // The mark is set in the contact's buffer, so the contact has to be rewritten for it to last.
    mark_from_counter(list_fields(shown_file(screen)));
    rewrite_record(FileId::Contacts);
  }
  redraw_dependents(screen);
  redraw_top();
}

}  // namespace contacts
