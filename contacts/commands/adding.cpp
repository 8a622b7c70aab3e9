/*
 * Adds a record to the file of the current screen, from a form filled with defaults to the stored
 * row. add_record_dialogue checks that a linked file has a contact to belong to, then add_record
 * runs the editing and either moves to the new record or goes back to the former one. A stored
 * contact leads on to the offer of a category, which goes through add_record again on another
 * screen.
 */
#include "contacts/commands/adding.h"

#include <cstdint>

#include "contacts/commands/editing.h"
#include "contacts/commands/navigation.h"
#include "contacts/commands/screen_stack.h"
#include "contacts/commands/status_line.h"
#include "contacts/screens/edit_loop.h"
#include "contacts/screens/field_dates.h"
#include "contacts/screens/field_texts.h"
#include "contacts/screens/message_box.h"
#include "platform/override.h"
#include "runtime/text/strings.h"

namespace contacts {
namespace {

using namespace runtime;

constexpr int kBannerWidth = 30;

struct Default {
  Field field;
  std::string_view text;
};

// One table serves every file: begin_with_defaults picks the rows whose field belongs to the file
// at hand. A new schedule item thus starts at 9, 0, 0 and am, which is 9:00 am.
constexpr Default kDefaults[] = {
    {kContact.country, "USA"}, {kContact.marital_status, "?"}, {kDetails.address_kind, "2"},
    {kSchedule.hour, " 9"},    {kSchedule.minute_tens, "0"},   {kSchedule.minute_units, "0"},
    {kSchedule.am_pm, "am"},   {kSchedule.counter, "1"},       {kCategory.counter, "1"},
    {kActivity.counter, "1"},  {kActivity.jump, kJumpNever},
};

/// A field that starts as a copy of one of the contact's.
struct Inherited {
  Field field;
  Field source;
};

constexpr Inherited kInherited[] = {
    {kDetails.associate1.phone, kContact.phone1},
    {kDetails.associate1.fax, kContact.fax1},
    {kSchedule.name, kContact.name},
    {kSchedule.company, kContact.company},
    {kCategory.name, kContact.name},
    {kCategory.company, kContact.company},
    {kCategory.last_name, kContact.last_name},
    {kActivity.name, kContact.name},
    {kActivity.company, kContact.company},
};

void show_new_record(FileId file, AddMode mode) {
  if (is_list(file)) highlight_row_for_new_record(file);
  begin_with_defaults(file, mode);
  // The override lasts until this function returns, so it covers just this redraw.
  const platform::Override one_row(list_view(file).rows_per_screen, 1);
  redraw_top();
}

Saved append_contact() {
  show_banner("Creating 7 Contact Screens", kBannerWidth);
  // Comes before the append, so that the stored record has the refreshed name.
  refresh_contact_name();
  const Saved saved = append_record(FileId::Contacts);
  remove_banner();
  return saved;
}

bool add_record(AddMode mode) {
  const Screen screen = current_screen();
  const FileId file = shown_file(screen);
  // Both are noted before show_new_record, which starts a new record in the buffer and may move
  // the highlighted row.
  const RecordNumber former = buffer_origin(file);
  const int former_row = list_view(file).row;

  show_new_record(file, mode);
  const bool added = edit_until_stored(
      [file] { return file == FileId::Contacts ? append_contact() : append_record(file); });
  if (added) {
    reposition_or_first(file, buffer_origin(file));
    place_in_list(file);
  } else {
    // Memos go first, while the buffer still holds the abandoned record; repositioning then brings
    // back the former one.
    delete_memos(file);
    list_view(file).row = former_row;
    reposition_or_first(file, former);
  }
  show_change(screen);
  return added;
}

AddOutcome offer_categories(AddMode mode) {
  const Key wanted = ask_in_message_box(
      "You can search by CATEGORY too:", "Associate THIS CONTACT with Category/ies ? {Y/N/Esc}",
      "YN");
  // N and Esc both end here, with the contact already stored.
  if (wanted != character_key('Y')) return AddOutcome::Added;

  go_to_screen(Screen::Categories);
  // The result is not looked at: even if the category is abandoned, the contact was added and the
  // screen has changed.
  add_record(mode);

  const char answer = key_character(ask_in_message_box(
      "YOU CAN ALWAYS PUSH 1-7 FOR SCREEN 1-7",
      "Return to this Contact's Main Screen (Screen 1) ? {Y/N/1/2/3/4/5/6/7}", "YN1234567"));
  if (answer == 'Y') go_to_contact_screen();
  // '3' - '0' gives 3, hence screen 3. After N or Esc the Categories screen stays.
  if (is_digit(answer)) go_to_screen(screen_numbered(answer - '0'));
  category_hint_given() = true;
  return AddOutcome::AddedAndMovedOn;
}

}  // namespace

AddOutcome add_record_dialogue(AddMode mode) {
  const FileId file = current_file();
  if (is_linked(file) && !record_present(FileId::Contacts)) {
    show_app_message_box("", "Add a Contact to screen 1 first ! (Push 1, choose Add.)",
                         kErrorSeconds);
    return AddOutcome::Abandoned;
  }
  if (!add_record(mode)) return AddOutcome::Abandoned;
  return file == FileId::Contacts ? offer_categories(mode) : AddOutcome::Added;
}

void begin_with_defaults(FileId file, AddMode mode) {
  // Read before begin_new_record, which may replace the number in the contact's buffer. If contact
  // 12 was shown, the new one gets 12 as its previous_contact.
  const std::int64_t contact_shown = field_number(kContact.record_no);
  begin_new_record(file, mode);

  set_field(screen_fields(file).mark, kCheckMark);
  // Set after begin_new_record, so these values win over what it left in the same fields.
  for (const auto& [field, text] : kDefaults) {
    if (field.file == file) set_field(field, text);
  }
  for (const auto& [field, source] : kInherited) {
    // Copies from the contact in the buffer, which is why a linked file needs one present.
    if (field.file == file) set_field(field, field_text(source));
  }
  if (file == FileId::Contacts) set_field_number(kContact.previous_contact, contact_shown);
  if (file == FileId::Activities) set_item_to_now(kActivity);
}

}  // namespace contacts
