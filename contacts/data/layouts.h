/*
 * Lays out the fixed-length record of each data file at compile time. A table lists a file's
 * fields with their pictures, and lay_out turns the pictures into widths and running offsets
 * behind the status bytes. Records read and write their bytes at these offsets, so the order of
 * the rows and the width of each picture are the format on the disk: moving or widening one shifts
 * the fields after it. The functions at the end look up the finished tables.
 */
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "contacts/data/files.h"
#include "runtime/database/descriptors.h"
#include "runtime/fields/picture.h"

// The record layouts. Code names single fields through `fields.h`.

namespace contacts {

using runtime::FieldType;

// A memo's text is not in the record, only the 32-bit number of its first block.
inline constexpr std::size_t kMemoLinkSize = 4;

// A row gives the first members; lay_out fills in the file, offset and width. The name and picture
// are views, so they must point at text that outlives the field, as literals do.
struct Field {
  std::string_view name;
  FieldType type = FieldType::Text;
  std::string_view picture;
  int security_level = 0;  ///< the access level needed to see or edit it

  // These follow from the field's picture and its place in its table.
  FileId file{};
  // Counted from the start of the record, status bytes included.
  std::size_t offset = 0;
  std::size_t width = 0;  ///< in characters; 0 for a memo

  constexpr bool is_memo() const { return type == FieldType::Memo; }

  /// In bytes: a text has a zero after it.
  constexpr std::size_t size() const { return is_memo() ? kMemoLinkSize : width + 1; }

  // File and offset are enough, because each field takes at least one byte and so no two of a file
  // start at the same place. RECORD_NO of two files compares unequal even where the offsets agree.
  constexpr bool operator==(const Field& other) const {
    return file == other.file && offset == other.offset;
  }
};

namespace layout {

inline constexpr FieldType Text = FieldType::Text;
inline constexpr FieldType Number = FieldType::Number;
inline constexpr FieldType Memo = FieldType::Memo;

// The array comes by value and goes back completed. Its size is deduced from the rows, so a new
// row needs no count changed.
template <std::size_t Count>
constexpr std::array<Field, Count> lay_out(FileId file, std::array<Field, Count> fields) {
  // The first field starts after the status, which Record::status reads from the front of the same
  // bytes.
  std::size_t offset = runtime::kRecordStatusSize;
  for (Field& field : fields) {
    field.file = file;
    field.offset = offset;
    field.width = field.is_memo() ? 0 : runtime::placeholder_count(field.picture);
    // The width must be set before this, since size() is computed from it. A text 40 wide moves
    // the next field on by 41 bytes, a memo by 4.
    offset += field.size();
  }
  return fields;
}

// clang-format off
inline constexpr auto kContacts = lay_out(FileId::Contacts, std::array{
    Field{"ADDRESS1", Text, "40X"},
    Field{"ADDRESS2", Text, "40X"},
    Field{"ADDRESS3", Text, "40X"},
    Field{"AKA", Text, "40X"},
    Field{"BIRTHDAY", Text, "##/##/####"},
    Field{"CITY", Text, "40X"},
    Field{"COMPANY", Text, "40X"},
    Field{"COUNTRY", Text, "40X"},
    Field{"FAX1", Text, "25U"},
    Field{"FAX2", Text, "25U"},
    Field{"FIRST_NAME", Text, "10X"},
    Field{"IS1OPEN", Text, "X"},
    Field{"IS3OPEN", Text, "X"},
    Field{"IS4OPEN", Text, "X"},
    Field{"IS7OPEN", Text, "X"},
    Field{"LAST_NAME", Text, "26X"},
    Field{"MARRIEDYND", Text, "U"},
    Field{"MARRIED", Text, "##/##/####"},
    Field{"MIDDLE_INITIAL", Text, "U."},
    Field{"MREC", Number, "20#"},
    Field{"NAME", Text, "40S"},
    Field{"NOTES", Memo, "76*9"},
    Field{"OPEN3COUNT", Text, "5#"},
    Field{"OPEN4COUNT", Text, "5#"},
    Field{"OPEN7COUNT", Text, "5#"},
    Field{"PHONE1", Text, "25U"},
    Field{"PHONE2", Text, "25U"},
    Field{"RECORD_NO", Number, "10#"},
    Field{"SALUTATION", Text, "4X"},
    Field{"SPOUSES_NAME", Text, "15X"},
    Field{"STATE", Text, "40X"},
    Field{"TITLE", Text, "40X"},
    Field{"ZIPCODE", Text, "10U"},
});

// RECORD_NO, the contact's number, recurs in each table but the category list. It keeps the
// picture 10# throughout, as keys compare it across files.
inline constexpr auto kDetails = lay_out(FileId::Details, std::array{
    Field{"ADDRESS12", Text, "40X"},
    Field{"ADDRESS22", Text, "40X"},
    Field{"ADDRESS2KIND", Text, "1U"},
    Field{"ADDRESS32", Text, "40X"},
    Field{"ASSOC1FAX", Text, "40X"},
    Field{"ASSOC1PHONE", Text, "40X"},
    Field{"ASSOC1TITLE", Text, "40X"},
    Field{"ASSOC2FAX", Text, "40X"},
    Field{"ASSOC2PHONE", Text, "40X"},
    Field{"ASSOC2TITLE", Text, "40X"},
    Field{"ASSOC3FAX", Text, "40X"},
    Field{"ASSOC3PHONE", Text, "40X"},
    Field{"ASSOC3TITLE", Text, "40X"},
    Field{"ASSOCIATE1", Text, "40X"},
    Field{"ASSOCIATE2", Text, "40X"},
    Field{"ASSOCIATE3", Text, "40X"},
    Field{"CITY2", Text, "40X"},
    Field{"IS2OPEN", Text, "X"},
    Field{"MOBILEPHONE", Text, "26X"},
    Field{"OTHERNOTES", Text, "80X"},
    Field{"PAGER", Text, "26X"},
    Field{"RECORD_NO", Number, "10#"},
    Field{"REFERRAL", Text, "40X"},
    Field{"STATE2", Text, "40X"},
    Field{"ZIPCODE2", Text, "10U"},
});

// The rows are not strictly alphabetical: COUNTER stands before CO. Sorting them would change both
// offsets.
inline constexpr auto kSchedule = lay_out(FileId::Schedule, std::array{
    Field{"AM", Text, "2L"},
    Field{"COUNTER", Text, "5#"},
    Field{"CO", Text, "40S"},
    Field{"DSC", Text, "250X"},
    Field{"HR", Text, "XX:"},
    Field{"IS3OPEN", Text, "X"},
    Field{"MIN", Text, "1X"},
    Field{"NAME", Text, "40S"},
    Field{"RECORD_NO", Number, "10#"},
    Field{"TMIN", Text, "1X"},
    Field{"WHDY", Text, "##/##/####"},
    Field{"WHT", Text, "8X"},
});

inline constexpr auto kCategories = lay_out(FileId::Categories, std::array{
    Field{"COMPANY", Text, "40S"},
    Field{"COUNTER", Text, "5#"},
    Field{"CTGRY", Text, "40X"},
    Field{"IS4OPEN", Text, "X"},
    Field{"LAST_NAME", Text, "26X"},
    Field{"NAME", Text, "40S"},
    Field{"RECORD_NO", Number, "10#"},
});

// The memo's picture adds nothing to the record's length; only its 4-byte link counts.
inline constexpr auto kNotePage5 = lay_out(FileId::NotePage5, std::array{
    Field{"CNCRNG5", Text, "20X"},
    Field{"IS5OPEN", Text, "X"},
    Field{"NOTES_SCRN5", Memo, "76*14"},
    Field{"RECORD_NO", Number, "10#"},
});

inline constexpr auto kNotePage6 = lay_out(FileId::NotePage6, std::array{
    Field{"CNCRNG6", Text, "20X"},
    Field{"IS6OPEN", Text, "X"},
    Field{"NOTES_SCRN6", Memo, "76*14"},
    Field{"RECORD_NO", Number, "10#"},
});

// Many names are those of the schedule, but JUMP pushes MIN and what follows further back. A field
// of one file cannot serve for the other, and Record throws when it is tried.
inline constexpr auto kActivities = lay_out(FileId::Activities, std::array{
    Field{"AM", Text, "2L"},
    Field{"COUNTER", Text, "5#"},
    Field{"CO", Text, "40S"},
    Field{"DSC", Text, "250X"},
    Field{"HR", Text, "XX:"},
    Field{"IS7OPEN", Text, "X"},
    Field{"JUMP", Text, "1X"},
    Field{"MIN", Text, "1X"},
    Field{"NAME", Text, "40S"},
    Field{"RECORD_NO", Number, "10#"},
    Field{"RSLT", Text, "7X"},
    Field{"TMIN", Text, "1X"},
    Field{"WHDY", Text, "##/##/####"},
    Field{"WHT", Text, "8X"},
});

inline constexpr auto kCategoryList = lay_out(FileId::CategoryList, std::array{
    Field{"CATEGORIES", Text, "40X"},
});

// Indexed by file_slot, so the tables must stand in the order of the slots. The spans view
// constants that last as long as the program.
inline constexpr std::array<std::span<const Field>, kAllFiles.size()> kTables{
    kContacts, kDetails, kSchedule, kCategories, kNotePage5, kNotePage6, kActivities, kCategoryList};
// clang-format on

}  // namespace layout

/// The file's field table, in the order of the record.
constexpr std::span<const Field> fields_of(FileId file) {
  // A slot outside the table throws, or does not compile in a constant.
  return layout::kTables.at(file_slot(file));
}

// Fields are packed without gaps, so the end of the last one is the end of the record. The
// category list's one field, 40 wide, gives the status size plus 41. A table must have at least
// one row.
constexpr std::size_t record_length(FileId file) {
  const Field& last = fields_of(file).back();
  return last.offset + last.size();
}

/// For constants, where a name that the file lacks does not compile.
constexpr Field field_named(FileId file, std::string_view name) {
  for (const Field& field : fields_of(file)) {
    if (field.name == name) return field;
  }
  // Reached at run time, this is an ordinary exception; in a constant expression it stops the
  // compilation.
  throw std::invalid_argument("no such field");
}

}  // namespace contacts
