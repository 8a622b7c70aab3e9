#include "contacts/screens/edit_loop.h"

#include "contacts/records/current.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/calendar.h"
#include "contacts/screens/drawing.h"
#include "contacts/screens/field_rules.h"
#include "contacts/screens/layout.h"
#include "contacts/screens/message_box.h"
#include "contacts/screens/screen_windows.h"
#include "contacts/screens/status_clock.h"
#include "platform/override.h"
#include "platform/state.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/fields/editor.h"
#include "runtime/memo/memo_editor.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

struct CategoryHint {
  bool given = false;
};

/// An edit in progress: all that the loop carries from one field to the next.
struct Edit {
  Screen screen;
  int row_offset = 0;
  int number = 1;            ///< of the current field
  Key last_key = Key::None;  ///< what ended the last field; Esc ends the edit
  bool backward = false;     ///< the user is on the way to an earlier field
  bool saving = false;       ///< after F10: the remaining fields are checked, but not edited
  bool edited = false;       ///< the user has been in some field

  const ScreenField& entry() const { return own_fields(screen)[number - 1]; }
  FieldView view() const { return field_view(entry(), screen, row_offset); }
  bool past_last_field() const { return number > std::ssize(own_fields(screen)); }
};

OwnedWindow open_edit_prompt() {
  constexpr std::string_view kPrompt = "F1 → Help, F10 → Save, Esc → Abort "_pc;
  constexpr int kWidth = kPrompt.size();
  OwnedWindow prompt = open_picture_window({.area = {screen_columns() - kWidth + 1, 1, kWidth, 1},
                                            .colours = {on(White, Red)},
                                            .frame = kNoFrame},
                                           kPrompt);
  set_window_shown(true, prompt);
  return prompt;
}

void show_category_hint() {
  if (std::exchange(category_hint_given(), true)) return;
  show_app_message_box("To add or change a Category:",
                       "Type a few keys, then ENTER to search Category list.", kUntilKey);
}

/// Opens the calendar at the field's date, or else at today's. True when it has put one in.
bool pick_date(const Field& field) {
  const std::string date = field_text(field);
  const auto day = calendar_popup(is_complete_date(date) ? date_to_serial(date) : today_serial());
  if (day) set_field(field, serial_to_date(*day));
  return day.has_value();
}

/// F2. Outside a date field the calendar is only for looking at. True when the edit is to move on
/// to the next field: the time follows an activity's date at once.
bool date_field_calendar_key(const ScreenField& entry) {
  if (entry.rule != Rule::Date && entry.rule != Rule::MonthAndDay) {
    calendar_popup(today_serial());
    return false;
  }
  return pick_date(entry.field) && entry.field == kActivity.date;
}

void ask_date_of_new_item(const Edit& edit) {
  if (!field_is_blank(kSchedule.description) || field_is_blank(kSchedule.kind)) return;
  const auto day = calendar_popup(today_serial());
  if (!day) return;
  set_field(kSchedule.date, serial_to_date(*day));
  draw_screen_layer(shown_file(edit.screen), edit.screen, edit.row_offset);
}

bool field_is_skipped(const ScreenField& entry) {
  const Field& field = entry.field;
  const bool date_or_time = field == kActivity.date || field == kActivity.hour ||
                            field == kActivity.minute_tens || field == kActivity.minute_units ||
                            field == kActivity.am_pm;
  return date_or_time && field_text(kActivity.jump) == kJumpNow;
}

/// A field that the user types into, rather than one that the edit only passes.
bool is_typed(const ScreenField& entry) {
  return entry.action == Action::Edit && !entry.field.is_memo() && !field_is_skipped(entry);
}

/// Lets the user type into the field, and gives the number of the field that the exit leads to.
int let_user_type(Edit& edit) {
  const ScreenField& entry = edit.entry();
  if (entry.rule == Rule::Category) show_category_hint();
  std::string value = field_text(entry.field);
  const FieldExit exit = get_field(value, edit.view());
  set_field(entry.field, value);
  edit.edited = true;
  edit.last_key = exit.key;
  edit.backward = exit.backward();

  int next = exit.next_field(edit.number);
  if (exit.key == Key::F1) {
    show_edit_menu_bar(help_set().window(entry.help));
    show_refusal_again();  // the manual shows its own notice while it loads
  }
  if (exit.key == Key::F2 && date_field_calendar_key(entry)) ++next;
  return next;
}

Verdict check_and_show(Edit& edit) {
  // A pick list opens beside the cursor.
  const ScreenPlace place = screen_place(edit.view());
  move_cursor(place.column, place.row);
  const Verdict verdict = check_field_rules(edit.screen, edit.number);
  // Where Esc may close a pick list, the list leaves the key that closed it (`ChooseSettings`), and
  // Esc then ends the edit.
  edit.last_key = field_editor().last_key;
  display_field(field_text(edit.entry().field), edit.view());
  return verdict;
}

/// Edits the field until its rule lets the user leave it, and gives the number of the next one.
int edit_field_with_rules(Edit& edit) {
  for (;;) {
    const int next = edit.saving ? edit.number + 1 : let_user_type(edit);
    if (edit.last_key == Key::Esc || edit.last_key == Key::Up) return next;
    if (edit.last_key == Key::F1) continue;

    const Verdict verdict = check_and_show(edit);
    if (verdict == Verdict::Accepted) return next;
    if (verdict == Verdict::Picked || edit.last_key == Key::Esc) return edit.number;
    edit.saving = false;
  }
}

Key edit_memo_field(const ScreenField& entry, Screen screen) {
  const platform::Override write_through(memo_settings().owner_write_through, true);
  const FileId file = shown_file(screen);
  return edit_memo({.file = table(file).data_file(),
                    .owner = current_record(file).buffer(),
                    .offset = entry.field.offset,
                    .owner_number = buffer_origin(file)},
                   field_view(entry, screen), help_set().window(entry.help));
}

/// Does whatever a field that is not typed into does when the edit passes it, and gives the number
/// of the field that the edit goes on to.
int pass_field(Edit& edit) {
  const ScreenField& entry = edit.entry();
  switch (entry.action) {
    case Action::MarkSchedule: mark_from_counter(kSchedule); break;
    case Action::MarkCategories: mark_from_counter(kCategory); break;
    case Action::MarkActivities: mark_from_counter(kActivity); break;
    case Action::AskDate: ask_date_of_new_item(edit); break;
    case Action::CopyCompany: set_field(kCategory.company, field_text(kContact.company)); break;
    case Action::CopyName: set_field(kCategory.name, field_text(kContact.name)); break;
    case Action::AllowDateAndTime: set_field(kActivity.jump, kJumpOnEntry); break;
    case Action::SkipDateAndTime:
      // Only on the way in: later a date that was left unchecked could slip past its rule.
      if (!edit.edited && field_text(kActivity.jump) == kJumpOnEntry) {
        set_field(kActivity.jump, kJumpNow);
      }
      break;
    case Action::Edit:
      if (!entry.field.is_memo() || edit.saving) break;
      edit.last_key = edit_memo_field(entry, edit.screen);
      edit.edited = true;
      edit.backward = edit.last_key == Key::CtrlPgUp;
      break;
  }
  return edit.backward && edit.number > 1 ? edit.number - 1 : edit.number + 1;
}

/// Ends an edit in which the user can change nothing, as Esc would.
bool refuse_edit() {
  show_error_box("No fields may be edited due to Security or Skip conditions");
  field_editor().last_key = Key::Esc;
  return false;
}

}  // namespace

bool edit_screen_fields(Screen screen, int first_field, int row_offset) {
  const OwnedWindow prompt = open_edit_prompt();
  const platform::Override clock(field_editor().wait_hook,
                                 [](int, int, Window*) { status_clock_wait(); });
  field_settings().default_attribute = field_settings().attributes.field;
  field_editor().last_key = Key::None;

  Edit edit{.screen = screen, .row_offset = row_offset, .number = std::max(first_field, 1)};
  while (edit.last_key != Key::Esc) {
    if (edit.past_last_field()) {
      if (edit.saving) return true;  // every rule has accepted its field since F10
      if (!edit.edited) return refuse_edit();
      edit.number = 1;  // round again
      continue;
    }
    const int start = edit.number;
    if (is_typed(edit.entry())) {
      edit.number = edit_field_with_rules(edit);
      withdraw_refusal();
    } else {
      edit.number = pass_field(edit);
    }
    if (edit.number > start) edit.backward = false;
    if (edit.last_key == Key::F10) edit.saving = true;
  }
  return false;
}

void edit_screen_memo(Screen screen) {
  field_settings().default_attribute = field_settings().attributes.field;
  for (const ScreenField& entry : own_fields(screen)) {
    if (entry.field.is_memo()) edit_memo_field(entry, screen);
  }
}

bool& category_hint_given() { return platform::program_state<CategoryHint>().given; }

}  // namespace contacts
