#pragma once

#include <array>
#include <string_view>

#include "contacts/data/files.h"
#include "contacts/data/layouts.h"
#include "platform/code_page.h"

// Every field by name: `kContact.last_name`, `kSchedule.date`, `item_fields(file).hour`.

namespace contacts {

/// What the mark fields hold.
inline constexpr std::string_view kCheckMark = "√"_pc;

/// The kinds of scheduled items and activities.
inline constexpr std::string_view kCall = "Call:   ";
inline constexpr std::string_view kMeeting = "Meeting:";
inline constexpr std::string_view kToDo = "ToDo:   ";

/// What an activity's `JUMP` holds: what the next edit of the activity does with its date and time.
inline constexpr std::string_view kJumpNever = "X";    ///< edits them like the other fields
inline constexpr std::string_view kJumpOnEntry = "N";  ///< passes them on its way in, to come round
inline constexpr std::string_view kJumpNow = "Y";      ///< is passing them on its way in

/// What the files with a screen have in common.
struct ScreenFields {
  constexpr ScreenFields(FileId owner, std::string_view mark_name)
      : file(owner), mark(named(mark_name)) {}
  constexpr Field named(std::string_view name) const { return field_named(file, name); }

  FileId file;
  Field mark;                            ///< checked when the record is added
  Field record_no = named("RECORD_NO");  ///< the contact's number
};

struct ContactFields : ScreenFields {
  using ScreenFields::ScreenFields;

  Field company = named("COMPANY");
  Field salutation = named("SALUTATION");
  Field first_name = named("FIRST_NAME");
  Field middle_initial = named("MIDDLE_INITIAL");
  Field last_name = named("LAST_NAME");
  Field name = named("NAME");  ///< made of the four before it
  Field aka = named("AKA");
  Field title = named("TITLE");
  Field phone1 = named("PHONE1");
  Field phone2 = named("PHONE2");
  Field fax1 = named("FAX1");
  Field fax2 = named("FAX2");
  Field address1 = named("ADDRESS1");
  Field address2 = named("ADDRESS2");
  Field address3 = named("ADDRESS3");
  Field city = named("CITY");
  Field state = named("STATE");
  Field zip_code = named("ZIPCODE");
  Field country = named("COUNTRY");
  Field birthday = named("BIRTHDAY");
  Field marital_status = named("MARRIEDYND");
  Field anniversary = named("MARRIED");
  Field spouses_name = named("SPOUSES_NAME");
  Field notes = named("NOTES");
  Field previous_contact = named("MREC");  ///< the number of the contact shown before this one
};

struct AssociateFields {
  Field name;
  Field title;
  Field phone;
  Field fax;
};

struct DetailsFields : ScreenFields {
  using ScreenFields::ScreenFields;

  Field address_kind = named("ADDRESS2KIND");
  Field address1 = named("ADDRESS12");
  Field address2 = named("ADDRESS22");
  Field address3 = named("ADDRESS32");
  Field city = named("CITY2");
  Field state = named("STATE2");
  Field zip_code = named("ZIPCODE2");
  Field mobile_phone = named("MOBILEPHONE");
  Field pager = named("PAGER");
  Field referral = named("REFERRAL");
  Field other_notes = named("OTHERNOTES");
  AssociateFields associate1{named("ASSOCIATE1"), named("ASSOC1TITLE"), named("ASSOC1PHONE"),
                             named("ASSOC1FAX")};
  AssociateFields associate2{named("ASSOCIATE2"), named("ASSOC2TITLE"), named("ASSOC2PHONE"),
                             named("ASSOC2FAX")};
  AssociateFields associate3{named("ASSOCIATE3"), named("ASSOC3TITLE"), named("ASSOC3PHONE"),
                             named("ASSOC3FAX")};
};

/// What the rows of the three lists have in common, and the contact's fields that sum them up.
struct ListFields : ScreenFields {
  constexpr ListFields(FileId owner, std::string_view mark_name, std::string_view count_name)
      : ScreenFields(owner, mark_name),
        contact_mark(field_named(FileId::Contacts, mark_name)),
        contact_count(field_named(FileId::Contacts, count_name)) {}

  Field contact_mark;                ///< in the contact: whether it has rows
  Field contact_count;               ///< in the contact: the sum of its rows' counters
  Field counter = named("COUNTER");  ///< what this row adds to that sum

  // Copies of the contact's.
  Field name = named("NAME");
  Field company = named(file == FileId::Categories ? "COMPANY" : "CO");
};

/// A scheduled item or an activity.
struct ItemFields : ListFields {
  using ListFields::ListFields;

  Field kind = named("WHT");
  Field date = named("WHDY");
  Field hour = named("HR");
  Field minute_tens = named("TMIN");
  Field minute_units = named("MIN");
  Field am_pm = named("AM");
  Field description = named("DSC");
};

struct ActivityFields : ItemFields {
  using ItemFields::ItemFields;

  Field result = named("RSLT");
  Field jump = named("JUMP");  ///< whether an edit passes over the date and time; see `kJumpNow`
};

struct CategoryFields : ListFields {
  using ListFields::ListFields;

  Field category = named("CTGRY");
  Field last_name = named("LAST_NAME");  ///< a copy of the contact's
};

struct NotePageFields : ScreenFields {
  using ScreenFields::ScreenFields;

  Field concerning = named(file == FileId::NotePage5 ? "CNCRNG5" : "CNCRNG6");
  Field notes = named(file == FileId::NotePage5 ? "NOTES_SCRN5" : "NOTES_SCRN6");
};

struct CategoryListFields {
  Field category = field_named(FileId::CategoryList, "CATEGORIES");
};

inline constexpr ContactFields kContact{FileId::Contacts, "IS1OPEN"};
inline constexpr DetailsFields kDetails{FileId::Details, "IS2OPEN"};
inline constexpr ItemFields kSchedule{FileId::Schedule, "IS3OPEN", "OPEN3COUNT"};
inline constexpr CategoryFields kCategory{FileId::Categories, "IS4OPEN", "OPEN4COUNT"};
inline constexpr NotePageFields kNotePage5{FileId::NotePage5, "IS5OPEN"};
inline constexpr NotePageFields kNotePage6{FileId::NotePage6, "IS6OPEN"};
inline constexpr ActivityFields kActivity{FileId::Activities, "IS7OPEN", "OPEN7COUNT"};
inline constexpr CategoryListFields kCategoryList;

/// `file` is the schedule or the activities.
constexpr const ItemFields& item_fields(FileId file) {
  if (file == FileId::Schedule) return kSchedule;
  return kActivity;
}

/// `file` is a list.
constexpr const ListFields& list_fields(FileId file) {
  if (file == FileId::Categories) return kCategory;
  return item_fields(file);
}

/// `file` is a note page.
constexpr const NotePageFields& note_page_fields(FileId file) {
  return file == FileId::NotePage5 ? kNotePage5 : kNotePage6;
}

/// `file` has a screen.
constexpr const ScreenFields& screen_fields(FileId file) {
  constexpr std::array<const ScreenFields*, kScreenCount> kByFile{
      &kContact, &kDetails, &kSchedule, &kCategory, &kNotePage5, &kNotePage6, &kActivity};
  return *kByFile.at(file_slot(file));
}

}  // namespace contacts
