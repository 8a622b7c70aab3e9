/*
 * Deletes the current screen's record once the user has confirmed it, and then shows a neighbour.
 * The neighbour has to be found before the deletion, while the index can still step away from the
 * record. A scheduled item takes a detour: it is written to the activities, and perhaps edited
 * there, before it goes. The question, the title and the warning beep depend on the screen.
 */
#include "contacts/commands/deleting.h"

#include <string>

#include "contacts/commands/adding.h"
#include "contacts/commands/editing.h"
#include "contacts/commands/navigation.h"
#include "contacts/commands/screen_stack.h"
#include "contacts/screens/field_dates.h"
#include "contacts/screens/field_rules.h"
#include "contacts/screens/message_box.h"
#include "contacts/screens/screen_windows.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/national.h"
#include "runtime/windows/status_message.h"

namespace contacts {
namespace {

using namespace runtime;

constexpr Key kYes = character_key('Y');

/// Empty for an item of an unknown kind.
std::string question_for_item() {
  const std::string kind = field_text(kSchedule.kind);
  if (kind != kCall && kind != kMeeting && kind != kToDo) return "";
  // The kind is cut at its colon, so "Call:" would be asked about as "Delete CALL". Without a
  // colon, find gives npos and substr keeps the whole text.
  return "Delete " + upper_case_text(kind.substr(0, kind.find(':'))) +
         " (automatically recorded on screen #7) {Y/Esc} ? ";
}

std::string question_for(Screen screen) {
  switch (screen) {
    case Screen::Contacts: return "DELETE ALL SEVEN SCREENS FOR THIS CONTACT {Y/Esc} ?";
    case Screen::Schedule: return question_for_item();
    case Screen::Categories:
      return "DELETE the HIGHLIGHTED (only) Category from this screen {Y/Esc} ?";
    case Screen::Activities:
      return "DELETE the HIGHLIGHTED (only) Activity from this screen {Y/Esc} ?";
    default:
      return "DELETE ALL DATA FROM SCREEN #" + std::to_string(screen_number(screen)) +
             " FOR THIS CONTACT {Y/Esc} ?";
  }
}

bool deletion_confirmed(Screen screen) {
  if (screen == Screen::Contacts) beep(Beep::Error);
  if (const std::string question = question_for(screen); !question.empty()) {
    const std::string_view title = screen == Screen::Schedule ? "" : " Warning !! ";
    return ask_in_message_box(title, question, "Y") == kYes;
  }
  // With no question to show, this waits silently for Y or Esc and passes over other keys.
  Key key = Key::None;
  while (key != kYes && key != Key::Esc) key = read_upper_case_key();
  return key == kYes;
}

// Schedule and activity share the type ItemFields, so one member pointer names the matching field
// in both.
void copy_from_item(std::initializer_list<Field ItemFields::*> fields) {
  for (const auto field : fields) set_field(kActivity.*field, field_text(kSchedule.*field));
}

void ask_for_result() {
  constexpr int kResultColumn = 31;
  constexpr int kRowAboveList = 7;
  // List row 1 lies on screen row 8, and row 3 on row 10.
  move_cursor(kResultColumn, kRowAboveList + list_view(FileId::Schedule).row);
  check_result_code();
}

// The answer settles only the date, the time and whether an edit follows. Even Esc stores the
// activity, and the caller's deletion goes on.
void record_item_as_activity() {
  begin_with_defaults(FileId::Activities, AddMode::Add);
  copy_from_item(
      {&ItemFields::kind, &ItemFields::description, &ItemFields::name, &ItemFields::company});
  ask_for_result();

  const Key answer = ask_in_message_box(
      "Item becomes a screen 7 activity.",
      "Y/N)= Change Date & Time to NOW;  Esc)= Don't even Edit {Y/N/Esc} ?", "YN");
  if (answer == kYes) {
    set_item_to_now(kActivity);
    set_field(kActivity.jump, kJumpOnEntry);  // the edit starts behind the date and time
  } else {
    copy_from_item({&ItemFields::date, &ItemFields::hour, &ItemFields::minute_tens,
                    &ItemFields::minute_units, &ItemFields::am_pm});
  }
  set_field(kActivity.contact_mark, kCheckMark);
  // Appended before the edit, so that leaving the edit with Esc still keeps the activity as it was
  // recorded here.
  append_record(FileId::Activities);
  place_in_list(FileId::Activities);
  if (answer == Key::Esc) return;

  go_to_screen(Screen::Activities);
  edit_record();
  first_in_set();
  // The caller goes on with the schedule, its window and its list, so the user has to be back
  // there.
  go_to_screen(Screen::Schedule);
}

}  // namespace

void delete_record_dialogue() {
  const Screen screen = current_screen();
  const FileId file = shown_file(screen);
  if (!is_consistent(file)) {
    beep(Beep::Refusal);
    return;
  }
  if (!deletion_confirmed(screen)) return;
  if (!reposition_current(file)) {
    report_error("Bad Index File, Cannot Delete Record");
    return;
  }
  // 0 stands for no predecessor, and reposition_or_first later answers it with the first of the
  // set.
  const RecordNumber previous = step_in_set(Neighbour::Previous, file) ? current_number(file) : 0;
  // step_in_set has moved the current number to the neighbour. Without this step back, the
  // deletion would start from the wrong record.
  reposition_current(file);
  if (file == FileId::Schedule) record_item_as_activity();

  show_status_message(screen_window(screen), "Deletion in progress...");
  // Brings the message to the screen before the deletion keeps the program busy.
  platform::show_screen();
  delete_cascading(file);
  show_status_message(nullptr, "");

  reposition_or_first(file, previous);
  place_in_list(file);
  show_change(screen);
}

}  // namespace contacts
