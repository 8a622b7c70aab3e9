/*
 * Holds the field tables of the seven screens and answers questions about them. The order of a
 * table's entries is both the order of editing and the numbering of fields, so inserting or moving
 * one changes the numbers after it. own_fields finds a screen's table, place_on_screen goes back
 * from a field to its number, and field_view turns an entry into what the field editor needs.
 * Values that are shown without being edited stand in separate tables, reached through
 * contact_header.
 */
#include "contacts/screens/layout.h"

#include <algorithm>
#include <array>

#include "contacts/screens/screen_windows.h"
#include "runtime/text/dates.h"

namespace contacts {

using namespace runtime;

namespace {

// Used outside an edit for the subjects of the note pages and for the contact's number.
constexpr Attribute kOnPage = on(White, Blue);
// A short name that keeps the tables narrow; such a field is not limited to part of its length.
constexpr int kFull = kFullWidth;

// An entry without a field, which still takes up a number: two steps open the contact screen, so
// its company is field 3.
constexpr ScreenField step(Action action) { return {.action = action}; }

// clang-format off
constexpr auto kContactScreen = std::to_array<ScreenField>({
    step(Action::MarkSchedule),
    step(Action::MarkActivities),
    //                    column row  width  help
    {kContact.company,        12,  3,    29,  1},
    {kContact.first_name,     12,  4, kFull,  2},
    {kContact.middle_initial, 23,  4, kFull,  3},
    {kContact.last_name,      26,  4,    15,  4},
    {kContact.salutation,     54,  4, kFull, 40},
    {kContact.aka,            12,  5,    29,  5},
    {kContact.title,          12,  6,    29,  6},
    {kContact.phone1,         12,  7, kFull,  7},
    {kContact.phone2,         12,  8, kFull,  7},
    {kContact.fax1,           12,  9, kFull,  8},
    {kContact.fax2,           12, 10, kFull,  8},
    {kContact.address1,       48,  5,    31,  9},
    {kContact.address2,       48,  6,    31, 10},
    {kContact.address3,       48,  7,    31, 11},
    {kContact.city,           48,  8,    31, 12},
    {kContact.state,          48,  9,    15, 13},
    {kContact.zip_code,       69,  9, kFull, 14},
    {kContact.country,        48, 10,    31, 15},
    {kContact.birthday,       18, 11, kFull, 16, Rule::MonthAndDay},
    {kContact.marital_status, 48, 11, kFull, 39, Rule::MaritalStatus},
    {kContact.anniversary,    50, 11, kFull, 37, Rule::MonthAndDay},
    {kContact.spouses_name,   64, 11, kFull, 17},
    {kContact.notes,           3, 13, kFull, 18},
});

// The left side is edited from top to bottom before the right. The three associates form equal
// blocks, 5 rows apart at 7, 12 and 17, and share the help windows 30 to 33.
constexpr auto kDetailsScreen = std::to_array<ScreenField>({
    {kDetails.address_kind,     41,  7, kFull, 19, Rule::AddressKind},
    {kDetails.address1,         12,  8,    31, 20},
    {kDetails.address2,         12,  9,    31, 21},
    {kDetails.address3,         12, 10,    31, 22},
    {kDetails.city,             12, 11,    31, 23},
    {kDetails.state,            12, 12,    31, 24},
    {kDetails.zip_code,         12, 13, kFull, 25},
    {kDetails.mobile_phone,     17, 16, kFull, 26},
    {kDetails.pager,            17, 17, kFull, 27},
    {kDetails.referral,         17, 18,    26, 28},
    {kDetails.other_notes,       3, 20,    40, 29},
    {kDetails.associate1.name,  53,  7,    26, 30},
    {kDetails.associate1.title, 53,  8,    26, 31},
    {kDetails.associate1.phone, 53,  9,    26, 32},
    {kDetails.associate1.fax,   53, 10,    26, 33},
    {kDetails.associate2.name,  53, 12,    26, 30},
    {kDetails.associate2.title, 53, 13,    26, 31},
    {kDetails.associate2.phone, 53, 14,    26, 32},
    {kDetails.associate2.fax,   53, 15,    26, 33},
    {kDetails.associate3.name,  53, 17,    26, 30},
    {kDetails.associate3.title, 53, 18,    26, 31},
    {kDetails.associate3.phone, 53, 19,    26, 32},
    {kDetails.associate3.fax,   53, 20,    26, 33},
});

// Row 7 is the first line of the list; lines below it use the same entries with a row offset. The
// kind comes before AskDate because that step depends on it. The two digits of the minute are
// separate fields with rules of their own.
constexpr auto kScheduleScreen = std::to_array<ScreenField>({
    step(Action::MarkSchedule),
    {kSchedule.kind,          3, 7, kFull, 34, Rule::Kind},
    step(Action::AskDate),
    {kSchedule.date,         12, 7, kFull, 34, Rule::Date},
    {kSchedule.hour,         23, 7, kFull, 34, Rule::Hour},
    {kSchedule.minute_tens,  26, 7, kFull, 34, Rule::MinuteTens},
    {kSchedule.minute_units, 27, 7, kFull, 34, Rule::MinuteUnits},
    {kSchedule.am_pm,        28, 7, kFull, 34, Rule::AmPm},
    {kSchedule.description,  31, 7,    48, 34, Rule::Description},
});

// The category is the one field edited here, and the three steps before it make it number 4.
constexpr auto kCategoriesScreen = std::to_array<ScreenField>({
    step(Action::MarkCategories),
    step(Action::CopyCompany),
    step(Action::CopyName),
    {kCategory.category, 3, 7, kFull, 35, Rule::Category},
});

// Rule::None is written out just to reach the attribute, which follows it in ScreenField. The two
// note pages differ in the column of the subject, 34 here and 33 on the next.
constexpr auto kNotePage5Screen = std::to_array<ScreenField>({
    {kNotePage5.concerning, 34, 6, kFull, 36, Rule::None, kOnPage},
    {kNotePage5.notes,       3, 7, kFull, 36},
});

constexpr auto kNotePage6Screen = std::to_array<ScreenField>({
    {kNotePage6.concerning, 33, 6, kFull, 36, Rule::None, kOnPage},
    {kNotePage6.notes,       3, 7, kFull, 36},
});

// The steps SkipDateAndTime and AllowDateAndTime enclose fields 3 to 7, the date and the time, so
// an entry that belongs to these must stay between them. Unlike the schedule, the kind follows the
// time here.
constexpr auto kActivitiesScreen = std::to_array<ScreenField>({
    step(Action::MarkActivities),
    step(Action::SkipDateAndTime),
    {kActivity.date,          3, 7, kFull, 38, Rule::Date},
    {kActivity.hour,         14, 7, kFull, 38, Rule::Hour},
    {kActivity.minute_tens,  17, 7, kFull, 38, Rule::MinuteTens},
    {kActivity.minute_units, 18, 7, kFull, 38, Rule::MinuteUnits},
    {kActivity.am_pm,        19, 7, kFull, 38, Rule::AmPm},
    step(Action::AllowDateAndTime),
    {kActivity.kind,         22, 7, kFull, 38, Rule::Kind},
    {kActivity.result,       31, 7, kFull, 38, Rule::Result},
    {kActivity.description,  39, 7,    40, 38, Rule::Description},
});

// The number is displayed and not edited, so place_on_screen gives 0 for it.
constexpr std::array kContactNumber{
    ScreenField{.field = kContact.record_no, .column = 62, .row = 4, .attribute = kOnPage},
};

// These entries need no help number or rule, as no edit reaches them.
constexpr auto kHeader = std::to_array<ScreenField>({
    {kContact.company,        12, 2},
    {kContact.name,           12, 3},
    {kContact.title,          12, 4},
    {kContact.birthday,       65, 3},
    {kContact.marital_status, 63, 4},
    {kContact.anniversary,    69, 4},
});
// clang-format on

}  // namespace

std::span<const ScreenField> own_fields(Screen screen) {
  // The order must be that of the screen numbers, because the lookup goes by position alone. A
  // screen number outside the array makes at() throw. The spans point to the constant tables
  // above, so they stay valid after the return.
  constexpr std::array<std::span<const ScreenField>, kScreenCount> kScreens{
      kContactScreen,   kDetailsScreen,   kScheduleScreen,  kCategoriesScreen,
      kNotePage5Screen, kNotePage6Screen, kActivitiesScreen};
  return kScreens.at(screen_number(screen) - 1);
}

int place_on_screen(const Field& field) {
  const std::span<const ScreenField> fields = own_fields(screen_of(field.file));
  const auto edits = [&](const ScreenField& entry) {
    // Steps hold a default Field, so the action is tested as well, to keep them from matching.
    // kContact.company gives 3, its position 2 plus 1.
    return entry.action == Action::Edit && entry.field == field;
  };
  const auto entry = std::find_if(fields.begin(), fields.end(), edits);
  return entry == fields.end() ? 0 : static_cast<int>(entry - fields.begin()) + 1;
}

std::span<const ScreenField> contact_header(Screen screen) {
  // The contact screen edits the company, title and dates itself and needs just the record number.
  if (screen == Screen::Contacts) return kContactNumber;
  return kHeader;
}

std::string_view screen_picture(const Field& field) {
  // A date is recognised by having the same picture as the birthday, so changing that picture
  // changes which fields count as dates. Position 0 for the year means that it comes first.
  const bool is_date = field.picture == kContact.birthday.picture;
  return is_date && date_positions().year == 0 ? "####/##/##" : field.picture;
}

FieldView field_view(const ScreenField& entry, Screen screen, int row_offset) {
  return {.column = entry.column,
          .row = entry.row + row_offset,
          .type = entry.field.type,
          .picture = screen_picture(entry.field),
          .width = entry.width,
          .window = screen_window(screen)};
}

}  // namespace contacts
