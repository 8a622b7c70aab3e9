/*
 * Describes the key of every index and works out what follows from its place in the list. The list
 * is built once, at the first question, and is then only read, so references and spans into it
 * stay good for the rest of the run. Its order carries meaning: an `IndexId` is a position in it,
 * the entries of one file must stand together, and their sequence gives the numbers that end up in
 * file names. The lookups at the end all rest on this.
 */
#include "contacts/data/indexes.h"

#include <algorithm>

#include "contacts/data/fields.h"

namespace contacts {
namespace {

constexpr ListWindow kSmallWindow{20, 10, 40, 11};

// Where `length` is less than the field's width, characters beyond it do not count in the key: two
// records that differ only there have equal parts.
KeyPart first(std::size_t length, const Field& field, KeyOrder order = KeyOrder::AsSpelt) {
  return {.field = field, .length = length, .order = order};
}
// Takes the length from the field, so the key follows a change of the record layout.
KeyPart whole(const Field& field, KeyOrder order = KeyOrder::AsSpelt) {
  return first(field.width, field, order);
}
KeyPart upper(std::size_t length, const Field& field) {
  return {.field = field, .length = length, .spelling = KeySpelling::Upper};
}
KeyPart upper(const Field& field) { return upper(field.width, field); }
KeyPart hour(const Field& field, KeyOrder order = KeyOrder::AsSpelt) {
  return {.field = field, .length = field.width, .spelling = KeySpelling::Hour, .order = order};
}
// Takes the part common to all files with a screen, so a contact's number is put into the key in
// the same way in each of them. As the leading part, it keeps the rows of one contact next to each
// other.
KeyPart contact_number(const ScreenFields& fields) {
  return whole(fields.record_no, KeyOrder::Number);
}

// clang-format off
std::vector<IndexDefinition> listed_indexes() {
  using enum IndexId;
  using enum KeyOrder;
  // A new entry needs its `IndexId` at the same position, and a place among its own file's
  // entries. The kinds begin with C, M and T, so one letter tells them apart: under the unique
  // schedule key a contact can have a call and a meeting at the same minute, but not two calls.
  // The schedule runs from the oldest item on. A contact's activities run from the newest, so the
  // half of the day, the hour and the minutes are reversed along with the date; otherwise the
  // times within a day would run the other way.
  return {
      {.id = ContactsByCompany, .name = "Company", .parts = {upper(30, kContact.company), upper(10, kContact.last_name)}, .re_edit_field = kContact.company},
      {.id = ContactsByNumber, .parts = {contact_number(kContact)}, .unique = true},
      {.id = ContactsByLastName, .name = "Last Name", .parts = {upper(kContact.last_name)}, .re_edit_field = kContact.last_name},
      {.id = ContactsByFirstName, .name = "First Name", .parts = {upper(kContact.first_name)}, .re_edit_field = kContact.first_name},
      {.id = ContactsByAka, .name = "A/K/A", .parts = {upper(kContact.aka)}, .re_edit_field = kContact.aka},
      {.id = ContactsByTitle, .name = "Title", .parts = {upper(kContact.title)}, .re_edit_field = kContact.title},
      {.id = ContactsByCity, .name = "City", .parts = {upper(kContact.city)}, .re_edit_field = kContact.city},
      {.id = ContactsByState, .name = "State", .parts = {upper(20, kContact.state)}, .re_edit_field = kContact.state},
      {.id = ContactsByZipCode, .name = "Zip Code", .parts = {whole(kContact.zip_code)}, .re_edit_field = kContact.zip_code},
      {.id = ContactsByCountry, .name = "Country", .parts = {upper(10, kContact.country)}, .re_edit_field = kContact.country},
      {.id = ContactsByBirthday, .name = "Birth Date", .parts = {first(4, kContact.birthday)}, .re_edit_field = kContact.birthday},
      {.id = ContactsByAnniversary, .name = "Wedding Anniversary", .parts = {first(4, kContact.anniversary)}, .re_edit_field = kContact.anniversary},
      {.id = ContactsBySpouse, .name = "Name of Spouse", .parts = {upper(kContact.spouses_name)}, .re_edit_field = kContact.spouses_name},
      {.id = ContactsByNumberWithDuplicates, .parts = {contact_number(kContact)}, .window = {2, 2, 28, 75}},

      {.id = DetailsByContact, .parts = {contact_number(kDetails)}, .unique = true},
      {.id = DetailsByCity, .name = "Secondary City", .parts = {upper(kDetails.city)}, .re_edit_field = kDetails.city},
      {.id = DetailsByState, .name = "Secondary State", .parts = {upper(kDetails.state)}, .re_edit_field = kDetails.state},
      {.id = DetailsByZipCode, .name = "Secondary Zip Code", .parts = {whole(kDetails.zip_code)}, .re_edit_field = kDetails.zip_code},
      {.id = DetailsByReferral, .name = "Referred By", .parts = {upper(kDetails.referral)}, .re_edit_field = kDetails.referral},
      {.id = DetailsByAssociate1, .name = "Associate #1", .parts = {upper(kDetails.associate1.name)}, .re_edit_field = kDetails.associate1.name},
      {.id = DetailsByAssociate2, .name = "Associate #2", .parts = {upper(kDetails.associate2.name)}, .re_edit_field = kDetails.associate2.name},
      {.id = DetailsByAssociate3, .name = "Associate #3", .parts = {upper(kDetails.associate3.name)}, .re_edit_field = kDetails.associate3.name},

      {.id = ScheduleByContact,
       .parts = {contact_number(kSchedule), whole(kSchedule.date, OldestFirst), whole(kSchedule.am_pm),
                 hour(kSchedule.hour), whole(kSchedule.minute_tens), whole(kSchedule.minute_units),
                 first(1, kSchedule.kind)},
       .unique = true, .re_edit_field = kSchedule.kind, .window = kSmallWindow},
      {.id = ScheduleByDate, .name = "Schedule",
       .parts = {whole(kSchedule.date, OldestFirst), whole(kSchedule.am_pm), hour(kSchedule.hour),
                 whole(kSchedule.minute_tens), whole(kSchedule.minute_units), first(1, kSchedule.kind)}},

      {.id = CategoriesByContact, .parts = {contact_number(kCategory), upper(30, kCategory.category)},
       .unique = true, .re_edit_field = kCategory.category, .window = kSmallWindow},
      {.id = CategoriesByName, .name = "Category", .parts = {upper(38, kCategory.category), upper(2, kCategory.last_name)}},

      {.id = NotePage5ByContact, .parts = {contact_number(kNotePage5)}, .unique = true},
      {.id = NotePage6ByContact, .parts = {contact_number(kNotePage6)}, .unique = true},

      {.id = ActivitiesByContact,
       .parts = {contact_number(kActivity), whole(kActivity.date, NewestFirst), first(1, kActivity.am_pm, Inverted),
                 hour(kActivity.hour, NinesComplement), whole(kActivity.minute_tens, NinesComplement),
                 whole(kActivity.minute_units, NinesComplement), first(1, kActivity.kind), first(2, kActivity.result)},
       .re_edit_field = kActivity.date},
      {.id = ActivitiesByDate, .name = "Activity Log",
       .parts = {whole(kActivity.date, OldestFirst), first(1, kActivity.am_pm), hour(kActivity.hour),
                 whole(kActivity.minute_tens), whole(kActivity.minute_units), first(1, kActivity.kind),
                 first(2, kActivity.result)}},

      {.id = CategoryListByName, .name = "Categories", .parts = {upper(kCategoryList.category)}, .unique = true, .window = kSmallWindow},
  };
}
// clang-format on

std::vector<IndexDefinition> completed(std::vector<IndexDefinition> indexes) {
  // Points into the vector itself, which is sound because the loop adds and removes nothing.
  const IndexDefinition* previous = nullptr;
  for (IndexDefinition& index : indexes) {
    // Read from a key field, so an entry cannot name a file that disagrees with its key.
    index.file = index.search_field().file;
    // Counts within a file and starts again at 1 with the next: the last contact index is number
    // 14, and `DetailsByContact` after it is 1. An entry put in the middle shifts the numbers of
    // those behind it, and with them their file names.
    index.number = previous != nullptr && previous->file == index.file ? previous->number + 1 : 1;
    // The company index gets 30 + 10 = 40.
    for (const KeyPart& part : index.parts) index.key_length += part.length;
    previous = &index;
  }
  return indexes;
}

const std::vector<IndexDefinition>& all_indexes() {
  static const std::vector<IndexDefinition> indexes = completed(listed_indexes());
  return indexes;
}

}  // namespace

const IndexDefinition& definition(IndexId index) {
  // The enum value serves directly as the position; one beyond the list throws.
  return all_indexes().at(static_cast<std::size_t>(index));
}

// Takes the run from the file's first entry up to the next entry of another file, so an entry
// placed apart from the rest would be missed. `begin` is dereferenced, so each file needs at least
// one index, as all eight have.
std::span<const IndexDefinition> indexes_of(FileId file) {
  const auto belongs = [file](const IndexDefinition& index) { return index.file == file; };
  const auto begin = std::find_if(all_indexes().begin(), all_indexes().end(), belongs);
  const auto end = std::find_if_not(begin, all_indexes().end(), belongs);
  return {&*begin, static_cast<std::size_t>(end - begin)};
}

// A number that the file does not have gives no index: the details have 1 to 8, so 9 finds
// nothing.
std::optional<IndexId> index_numbered(FileId file, int number) {
  for (const IndexDefinition& index : indexes_of(file)) {
    if (index.number == number) return index.id;
  }
  return std::nullopt;
}

// The entry listed first decides the browsing order: the company for contacts, the contact's
// number for the linked files. Moving another entry to the front would change it.
IndexId browse_index(FileId file) { return indexes_of(file).front().id; }

// `ScheduleByDate` is the second index of VQ3, which makes "VQ3.K2".
std::string index_file_name(IndexId index) {
  const IndexDefinition& described = definition(index);
  return std::string(definition(described.file).stem) + ".K" + std::to_string(described.number);
}

}  // namespace contacts
