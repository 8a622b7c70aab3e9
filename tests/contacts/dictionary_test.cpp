/*
 * Pins down the layout of the stored files: lengths of records and keys, offsets of fields, and
 * the exact bytes of keys. The first test walks the tables of files and indexes, the second sets
 * fields in a record, and the rest build keys from records or from typed text. Expected values are
 * written out in full, so a change to a table or a key rule that would no longer fit existing
 * files fails here.
 */
#include <gmock/gmock.h>

#include "contacts/data/fields.h"
#include "contacts/data/keys.h"
#include "tests/support/scratch.h"

namespace contacts {
namespace {

using ::testing::ElementsAre;

// Files that exist depend on these numbers, which the tables only imply.
TEST(Dictionary, KeepsTheStoredSizes) {
  std::vector<std::size_t> record_lengths;
  std::vector<std::vector<std::size_t>> key_lengths;
  std::vector<std::string> unique;
  for (const FileId file : kAllFiles) {
    record_lengths.push_back(record_length(file));
    key_lengths.emplace_back();
    for (const IndexDefinition& index : indexes_of(file)) {
      // Compares addresses: looking an index up by its id must lead to this very entry and not to
      // an equal one.
      EXPECT_EQ(&definition(index.id), &index);
      key_lengths.back().push_back(index.key_length);
      if (index.unique) unique.push_back(index_file_name(index.id));
    }
  }
  EXPECT_THAT(record_lengths, ElementsAre(672, 903, 384, 173, 42, 42, 394, 45));
  EXPECT_EQ(key_lengths,
            (decltype(key_lengths){{40, 10, 26, 10, 40, 40, 40, 20, 10, 10, 4, 4, 15, 10},
                                   {10, 40, 40, 10, 40, 40, 40, 40},
                                   {25, 15},
                                   {40, 40},
                                   {10},
                                   {10},
                                   {26, 16},
                                   {40}}));
  // Eight files have only seven unique indexes. Activities has none, so two of its entries may
  // share a key.
  EXPECT_THAT(unique, ElementsAre("VQ1.K2", "VQ2.K1", "VQ3.K1", "VQ4.K1", "VQ5.K1", "VQ6.K1",
                                  "CTGRIE1.K1"));
  EXPECT_EQ(kContact.notes.offset, 473);
  EXPECT_EQ(kContact.record_no.offset, 547);
  EXPECT_EQ(kDetails.record_no.offset, 799);
  EXPECT_EQ(kActivity.date.offset, 376);
}

TEST(Record, FieldsKeepTheirWidthAndLeaveTheirNeighboursAlone) {
  using namespace std::string_view_literals;
  const test::Scratch scratch;
  Record page(FileId::NotePage5);
  // In a new record text is blank and ends in a zero byte, while the link at the start and the
  // memo's number are zero.
  EXPECT_EQ(page.bytes(), "\0\0\0\0                    \0 \0\0\0\0\0         0\0"sv);

  // Cut to the 20 characters of the field. The memo's number 0x0102 is stored low byte first, as
  // 2, 1, 0, 0, and the record number fills its ten places and would not fit into 32 bits.
  page.set(kNotePage5.concerning, "A subject that is far too long");
  page.set_memo(kNotePage5.notes, 0x0102);
  page.set_number(kNotePage5.record_no, 9'876'543'210);
  EXPECT_EQ(page.bytes(),
            "\0\0\0\0A subject that is fa\0 \0\2\1\0\0"
            "9876543210\0"sv);
  EXPECT_EQ(page.number(kNotePage5.record_no), 9'876'543'210);

  // A zero byte inside a field ends its text, and the rest reads as blanks up to the full width.
  page.buffer()[kNotePage5.concerning.offset + 1] = '\0';
  EXPECT_EQ(page.text(kNotePage5.concerning), "A                   ");
  // A field of the other note page is refused, although records of both files are 42 bytes long.
  EXPECT_THROW(page.set(kNotePage6.concerning, ""), std::logic_error);
}

TEST(Keys, NamesAreCutAndInUpperCaseButZipCodesAreNot) {
  const test::Scratch scratch;
  // The company takes 30 places and the last name 10, which cuts it to MÜLLER-LÜD. The birthday's
  // key drops the year, 12251960 becoming 1225, and the number is set to the right, so 007 becomes
  // 7 after nine blanks.
  Record contact(FileId::Contacts);
  contact.set(kContact.company, "Acme");
  contact.set(kContact.last_name, "Müller-Lüdenscheidt"_pc);
  contact.set(kContact.zip_code, "sw1a");
  contact.set(kContact.birthday, "12251960");
  contact.set(kContact.record_no, "007");
  EXPECT_EQ(build_key(contact, IndexId::ContactsByCompany),
            "ACME                          MÜLLER-LÜD"_pc);
  EXPECT_EQ(build_key(contact, IndexId::ContactsByZipCode), "sw1a      ");
  EXPECT_EQ(build_key(contact, IndexId::ContactsByBirthday), "1225");
  EXPECT_EQ(build_key(contact, IndexId::ContactsByNumber), "         7");
  EXPECT_EQ(link_value(contact), contact_number_key(7));
}

TEST(Keys, ItemsSortOldestFirstButAContactsActivitiesNewestFirst) {
  const test::Scratch scratch;
  // Builds the key of an item on 01/01/2000 at five past the given hour, in whichever file the
  // index belongs to.
  const auto key = [](IndexId index, std::string_view hour) {
    Record item(definition(index).file);
    const ItemFields& fields = item_fields(item.file());
    item.set_number(fields.record_no, 42);
    item.set(fields.date, "01012000");
    item.set(fields.hour, hour);
    item.set(fields.minute_tens, "0");
    item.set(fields.minute_units, "5");
    item.set(fields.am_pm, "pm");
    item.set(fields.kind, kMeeting);
    if (item.file() == FileId::Activities) item.set(kActivity.result, "Held");
    return build_key(item, index);
  };
  // The date becomes the day number 730135, and hour 12 becomes 0, so that 12:05 pm sorts before
  // 1:05 pm.
  EXPECT_EQ(key(IndexId::ScheduleByContact, "12"), "        42730135  pm 005M");
  EXPECT_EQ(key(IndexId::ScheduleByDate, " 1"), "730135  pm 105M");
  // Newest first comes from complements: 99999999 - 730135 is 99269864, hour 0 gives 99, hour 11
  // gives 88 and minute 05 gives 94. The p turns into Å in the same way, 255 - 112 being 143. The
  // contact's number stays as it is, so a contact's entries remain together.
  EXPECT_EQ(key(IndexId::ActivitiesByContact, "12"), "        4299269864Å9994MHe"_pc);
  EXPECT_EQ(key(IndexId::ActivitiesByContact, "11"), "        4299269864Å8894MHe"_pc);
  EXPECT_EQ(key(IndexId::ActivitiesByDate, "12"), "730135  p 005MHe");
}

TEST(Keys, ATypedTextKeepsItsLength) {
  const test::Scratch scratch;
  // The full key would be nine blanks and a 5. Cut to the one character typed, it is a blank.
  EXPECT_EQ(make_key_sortable(IndexId::ContactsByNumber, "5"), " ");
  EXPECT_EQ(make_key_sortable(IndexId::ScheduleByDate, "01012000"), "730135  ");
  // Ten places for the contact and three of the date: the result is as long as the text, so it can
  // serve as the beginning of a key.
  EXPECT_EQ(make_key_sortable(IndexId::ActivitiesByContact, "        42010").size(), 13);
  EXPECT_EQ(make_key_sortable(IndexId::ScheduleByDate, ""), "");
}

}  // namespace
}  // namespace contacts
