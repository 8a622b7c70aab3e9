/*
 * Draws one file's share of a screen, and on the way brings marks that depend on other records up
 * to date. The own layer works out its marks before its fields are drawn, and the contact's layer
 * compares a list's two marks before it draws the header. These steps change the shared field
 * settings and the current records' buffers, and marks that disagree cause the stored contact to
 * be rewritten.
 */
#include "contacts/screens/drawing.h"

#include "contacts/data/keys.h"
#include "contacts/records/changes.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/layout.h"
#include "contacts/screens/screen_windows.h"
#include "runtime/memo/memo_editor.h"

namespace contacts {

using namespace runtime;

namespace {

constexpr Attribute kMark = on(LightGreen, Black);
// File 1 has its mark in column 60, file 2 in 63, and so on to file 7 in 78.
constexpr int kFirstMarkColumn = 60;
constexpr int kMarkSpacing = 3;

void draw_layer_field(const ScreenField& entry, Screen screen, int row_offset = 0) {
  FieldView view = field_view(entry, screen, row_offset);
  view.attribute = entry.attribute;
  const Field& field = entry.field;
  // A memo's text is not held in the record itself, so showing one needs the data file too.
  if (field.is_memo()) {
    show_memo(table(field.file).data_file(), current_record(field.file).memo(field), view);
  } else {
    display_field(field_text(field), view);
  }
}

/// Shows `mark` in the place that the marks row has for a file.
void draw_mark(const Field& mark, FileId file, Screen screen) {
  draw_layer_field({.field = mark,
                    .column = kFirstMarkColumn + (file_number(file) - 1) * kMarkSpacing,
                    .row = screen == Screen::Contacts ? 3 : 2,
                    .attribute = file == shown_file(screen) ? Attribute{kMark | kBlink} : kMark},
                   screen);
}

bool has_rows(FileId list) {
  // A buffer that came from a stored row proves that there is one, which spares the index search.
  if (buffer_origin(list) != 0) return true;
  const std::string link = link_value(current_record(FileId::Contacts));
  return !table(list).find_all(browse_index(list), link).empty();
}

/// Brings the contact's mark of a list into line with the list's current row.
void reconcile_mark(const ListFields& list) {
  if (field_is_blank(list.mark) == field_is_blank(list.contact_mark)) return;
  set_field(list.contact_mark, field_text(list.mark));
  // An imported row may lack its mark, and a buffer may be empty for a moment: rows still count.
  if (field_is_blank(list.mark) && !has_rows(list.file)) set_field_number(list.contact_count, 0);
  rewrite_record(FileId::Contacts);
}

void draw_contact_header(Screen screen) {
  if (is_list(screen)) {
    const ListFields& list = list_fields(shown_file(screen));
    reconcile_mark(list);
    draw_mark(list.contact_mark, list.file, screen);
  }
  for (const ScreenField& entry : contact_header(screen)) draw_layer_field(entry, screen);
}

void update_computed_fields(Screen screen) {
  if (screen == Screen::Contacts) {
    mark_from_counter(kSchedule);
    mark_from_counter(kActivity);
  }
  if (is_list(screen)) mark_from_counter(list_fields(shown_file(screen)));
  if (screen == Screen::Activities) set_field(kActivity.jump, kJumpOnEntry);
}

bool is_highlighted(FileId layer, Screen screen, int row_offset) {
  if (layer != shown_file(screen)) return false;
  if (!is_list(screen)) return screen == current_screen();
  // The list's row counts from 1 and row_offset from 0, so row 3 is the line at offset 2. A list
  // keeps its highlighted line while a later screen is current; other screens lose theirs.
  return screen <= current_screen() && row_offset + 1 == list_view(layer).row;
}

}  // namespace

void draw_screen_layer(FileId layer, Screen screen, int row_offset) {
  if (screen_window(screen) == nullptr) return;
  if (!is_list(screen)) row_offset = 0;
  FieldSettings& settings = field_settings();
  // The setting is shared and is not put back afterwards, so an edit sets its own before it
  // starts.
  settings.default_attribute = is_highlighted(layer, screen, row_offset)
                                   ? settings.attributes.field
                                   : settings.attributes.inverse;

  const bool own_layer = layer == shown_file(screen);
  if (own_layer) {
    update_computed_fields(screen);
    for (const ScreenField& entry : own_fields(screen)) {
      // Entries with other actions are steps of an edit and have nothing to show.
      if (entry.action == Action::Edit) draw_layer_field(entry, screen, row_offset);
    }
  }
  if (layer == FileId::Contacts) draw_contact_header(screen);
  // A list's own mark is left out here because the contact's layer draws it from the contact's
  // copy.
  if (!own_layer || !is_list(screen)) draw_mark(screen_fields(layer).mark, layer, screen);
}

void mark_from_counter(const ListFields& list) {
  set_field(list.contact_mark, field_number(list.contact_count) > 0 ? kCheckMark : " ");
}

}  // namespace contacts
