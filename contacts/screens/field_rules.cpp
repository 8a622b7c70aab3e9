/*
 * Applies the rule of a field when the edit leaves it, correcting the text where it can and
 * answering with a verdict. Accepted lets the edit go on, Picked has the same field gone through
 * again, and Refused also stops a save under way. Fields with a fixed set of codes offer a pick
 * list, a category is looked up in its file, and dates and descriptions are refused with a beep
 * and a message. That message is kept in program state, so that it can be shown again until it is
 * withdrawn.
 */
#include "contacts/screens/field_rules.h"

#include <array>

#include "contacts/records/browse.h"
#include "contacts/screens/field_dates.h"
#include "contacts/screens/layout.h"
#include "contacts/screens/lookup.h"
#include "contacts/screens/screen_windows.h"
#include "platform/state.h"
#include "runtime/dialogs/choice_text.h"
#include "runtime/dialogs/choose_box.h"
#include "runtime/input/sound.h"
#include "runtime/text/dates.h"
#include "runtime/text/national.h"
#include "runtime/windows/status_message.h"

namespace contacts {

using namespace runtime;

namespace {

// Choices are separated by bars and paired by position, so codes and descriptions need the same
// order and number. Codes keep their padding, since they are what the field stores.
struct PickList {
  std::string_view codes;
  std::string_view descriptions;  ///< shown in place of the codes, when there are any
};

constexpr PickList kHours{" 1| 2| 3| 4| 5| 6| 7| 8| 9|10|11|12"};
constexpr PickList kMinuteTens{"0|1|2|3|4|5"};
constexpr PickList kMinuteUnits{"0|1|2|3|4|5|6|7|8|9"};
constexpr PickList kHalvesOfTheDay{"am|pm"};
constexpr PickList kKinds{"Call:|Meeting:|ToDo:"};
constexpr PickList kMaritalStates{"Y|N|D|W|?", "Yes|No|Divorced|Widow/er|Unknown"};
constexpr PickList kAddressKinds{"H|W|2", "Home|Work|Work2"};

struct ResultsOfKind {
  char initial;
  PickList results;
};

// The initials are those of the codes in kKinds, and the two must change together. Codes that
// share a first letter across these lists, "Cxled  " and "Skipped", are spelled alike, which
// check_result_code relies on.
constexpr std::array kResults{
    ResultsOfKind{'C',
                  {"Made   |Rcvd   |LeftMsg|BusySig|NoAnswr|Cxled  ",
                   "Made|Received|Left Message|Busy Signal|No Answer|Cancelled"}},
    ResultsOfKind{'M', {"Held   |Skipped|Cxled  ", "Held|Skipped|Cancelled"}},
    ResultsOfKind{'T', {"Done   |Skipped|Cxled  ", "Done|Skipped|Cancelled"}},
};

// One message stands at a time, with the screen whose window shows it; a new refusal replaces it.
struct Refusal {
  Screen screen = Screen::Contacts;
  std::string message;  ///< empty when none stands
};

Refusal& refusal() { return platform::program_state<Refusal>(); }

void show_refusal() { show_status_message(screen_window(refusal().screen), refusal().message); }

Verdict refuse(const Field& field, std::string_view message) {
  beep(Beep::Error);
  refusal() = {screen_of(field.file), std::string(message)};
  show_refusal();
  return Verdict::Refused;
}

Verdict require_one_of(const PickList& list, const Field& field) {
  std::string value = field_text(field);
  if (value_in_choices(list.codes, value)) return Verdict::Accepted;
  // Whatever the box leaves in value is stored untested. Picked keeps the edit on this field, so
  // the rule runs again unless Esc ends the edit.
  run_choose_box(list.codes, list.descriptions, value);
  set_field(field, value);
  return Verdict::Picked;
}

/// The same, but a value from the list stops a save, so that the user sees it in its field.
Verdict require_confirmed(const PickList& list, const Field& field) {
  // Unlike refuse, this gives no beep or message, as the list has just been shown.
  return require_one_of(list, field) == Verdict::Accepted ? Verdict::Accepted : Verdict::Refused;
}

/// Replaces the field's text by the code that begins with the same letter, if one does.
void complete_from_initial(const PickList& list, const Field& field) {
  // The text must not be empty. A blank field matches none of the codes used here and stays as it
  // is, and the initials within each list differ, so at most one code fits.
  const char initial = upper_case_char(field_text(field).front());
  for (const std::string& code : padded_choices(list.codes)) {
    if (code.front() == initial) set_field(field, code);
  }
}

Verdict check_month_and_day(const Field& field) {
  std::string date = field_text(field);
  const bool valid = month_day_valid(date);
  // Both date checks store the text before they judge it, so a year widened to four digits stays
  // in the field even when the date is refused.
  set_field(field, date);
  return valid ? Verdict::Accepted : refuse(field, "Month/Day INVALID - blank YEAR ok! (F1)");
}

Verdict check_date(const Field& field) {
  std::string date = field_text(field);
  const bool valid = date_complete_valid(date, current_century());
  set_field(field, date);
  if (valid) return Verdict::Accepted;
  return refuse(field, "INVALID DATE (Push F1 for help, F2 for Calendar).");
}

Verdict check_hour(const Field& field) {
  std::string hour = field_text(field);
  // Brings the hour to the form of kHours, with the blank in front: "09" and "9 " both become "
  // 9". The text must be two characters long.
  if (hour.front() == '0') hour.front() = ' ';
  if (hour.back() == ' ') std::swap(hour.front(), hour.back());
  set_field(field, hour);
  return require_one_of(kHours, field);
}

Verdict check_kind(const Field& field) {
  // Typing "m" is enough for "Meeting:"; the list opens only when no initial fits.
  complete_from_initial(kKinds, field);
  return require_one_of(kKinds, field);
}

Verdict check_description(const Field& field) {
  if (!field_is_blank(field)) return Verdict::Accepted;
  return refuse(field, "Please enter some sort of a description !");
}

Verdict check_category(const Field& field) {
  constexpr IndexId kIndex = IndexId::CategoryListByName;
  const std::string key = upper_case_text(field_text(field));
  if (!field_is_blank(field) && key_exists(kIndex, key)) return Verdict::Accepted;
  if (lookup_in_file_with_add(kIndex, key)) set_field(field, field_text(kCategoryList.category));
  // A category taken from the lookup still counts as refused, so that a save stops and the user
  // sees it in the field. It is accepted when the rule next runs and finds its key.
  return Verdict::Refused;
}

}  // namespace

Verdict check_field_rules(Screen screen, int field_number) {
  const std::span<const ScreenField> entries = own_fields(screen);
  // Field numbers count from 1, and a number outside the screen's fields has no rule to break.
  if (field_number < 1 || field_number > std::ssize(entries)) return Verdict::Accepted;
  const ScreenField& entry = entries[field_number - 1];
  const Field& field = entry.field;
  switch (entry.rule) {
    case Rule::None: break;
    case Rule::MonthAndDay: return check_month_and_day(field);
    case Rule::MaritalStatus: return require_confirmed(kMaritalStates, field);
    case Rule::AddressKind: return require_confirmed(kAddressKinds, field);
    case Rule::Kind: return check_kind(field);
    case Rule::Date: return check_date(field);
    case Rule::Hour: return check_hour(field);
    case Rule::MinuteTens: return require_one_of(kMinuteTens, field);
    case Rule::MinuteUnits: return require_one_of(kMinuteUnits, field);
    case Rule::AmPm: return require_one_of(kHalvesOfTheDay, field);
    case Rule::Result: return check_result_code();
    case Rule::Description: return check_description(field);
    case Rule::Category: return check_category(field);
  }
  return Verdict::Accepted;
}

Verdict check_result_code() {
  // Every list is tried whatever the kind, so "h" becomes "Held   " even for a call. The list for
  // calls lacks that code, and so it opens.
  for (const ResultsOfKind& kind : kResults) complete_from_initial(kind.results, kActivity.result);
  for (const ResultsOfKind& kind : kResults) {
    if (field_text(kActivity.kind).starts_with(kind.initial)) {
      return require_one_of(kind.results, kActivity.result);
    }
  }
  // A kind that begins with none of the three letters leaves the result unchecked.
  return Verdict::Accepted;
}

// Serves a caller whose own notice may have covered the message, as the help key does in an edit.
void show_refusal_again() {
  if (!refusal().message.empty()) show_refusal();
}

// The edit calls this after each typed field, so a refusal lasts only until its field is left.
// Clearing the text also keeps show_refusal_again silent.
void withdraw_refusal() {
  refusal().message.clear();
  show_status_message(nullptr, "");
}

}  // namespace contacts
