#pragma once

#include <span>
#include <string_view>

#include "contacts/data/fields.h"
#include "runtime/fields/field_view.h"

// Where each screen has its fields, and in which order they are edited.

namespace contacts {

/// What `check_field_rules` asks of a field.
enum class Rule {
  None,
  MonthAndDay,
  MaritalStatus,
  AddressKind,
  Kind,
  Date,
  Hour,
  MinuteTens,
  MinuteUnits,
  AmPm,
  Result,
  Description,
  Category,
};

/// What the edit loop does when it comes to an entry.
enum class Action {
  Edit,
  MarkSchedule,
  MarkCategories,
  MarkActivities,
  AskDate,  ///< opens the calendar for an item that has a kind but no description yet
  CopyCompany,
  CopyName,
  SkipDateAndTime,
  AllowDateAndTime,
};

inline constexpr int kFullWidth = 0;

/// One numbered field of a screen: a value on it, or else just an action.
struct ScreenField {
  Field field;
  int column = 0;
  int row = 0;             ///< on a list, that of the first line
  int width = kFullWidth;  ///< a longer value scrolls
  int help = 0;            ///< the number of its help window
  Rule rule = Rule::None;
  platform::Attribute attribute = runtime::kDefaultAttribute;  ///< outside an edit
  Action action = Action::Edit;
};

/// Field number n is entry n - 1.
std::span<const ScreenField> own_fields(Screen screen);

/// The number of the entry that edits the field on the screen of its file, or 0 when none does.
int place_on_screen(const Field& field);

/// The contact's values that a screen shows and does not edit.
std::span<const ScreenField> contact_header(Screen screen);

/// The field's own picture, but for a date in a country that puts the year first.
std::string_view screen_picture(const Field& field);

/// Where the field stands on a screen, `row_offset` lines down, in the default attribute.
runtime::FieldView field_view(const ScreenField& entry, Screen screen, int row_offset = 0);

}  // namespace contacts
