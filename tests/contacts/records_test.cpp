/*
 * Exercises the free functions that move through, change and delete the records of one open data
 * set on disk. SetUp builds and opens the set and reads the first contact, so the tests start from
 * filled buffers. They share global state per file: a current number, a buffer, and the origin
 * that the buffer was read from. Moving the number and reading the buffer are separate steps, so
 * the order of calls matters. Results are checked in the buffers through item() or in the files
 * through stored(), and TearDown looks for faults once the set is closed.
 */
#include <gmock/gmock.h>

#include "contacts/data/keys.h"
#include "contacts/records/browse.h"
#include "contacts/records/changes.h"
#include "contacts/records/data_set.h"
#include "platform/override.h"
#include "runtime/database/database.h"
#include "runtime/memo/chain.h"
#include "tests/support/data_set_builder.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/scripted_console.h"

namespace contacts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum FileId;

/// Abel has three scheduled items and something on every screen, Baker nothing, Clark one item.
/// Abel is the current contact. Every test must leave the data set sound.
class RecordsTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    build();
    ASSERT_TRUE(open_data_set(""));
    ASSERT_TRUE(first_in_set(Contacts));
  }

  // The set is closed before the files are examined, so this also checks what closing writes.
  // Several tests rely on it for their last proof.
  void TearDown() override {
    close_data_set();
    EXPECT_THAT(test::data_set_faults(scratch.home()), IsEmpty());
  }

  // Abel's items are added out of date order on purpose: record 1 is "second", record 2 "first",
  // record 3 "third". Reading by key therefore gives another order than reading by record number.
  // Record 4 is Clark's.
  static void build() {
    test::DataSetBuilder data;
    data.category("Friend");
    data.contact({{kContact.last_name, "Abel"}, {kContact.notes, "Likes tea"}});
    data.row(Schedule, {{kSchedule.date, "03021995"}, {kSchedule.description, "second"}});
    data.row(Schedule, {{kSchedule.date, "03011995"}, {kSchedule.description, "first"}});
    data.row(Schedule, {{kSchedule.date, "01011996"}, {kSchedule.description, "third"}});
    data.row(Details, {{kDetails.city, "Oslo"}});
    data.row(Categories, {{kCategory.category, "Friend"}});
    data.row(NotePage5, {{kNotePage5.notes, std::string(100, 'x')}});
    data.row(NotePage6, {});
    data.row(Activities, {});
    data.contact({{kContact.last_name, "Baker"}});
    data.contact({{kContact.last_name, "Clark"}});
    data.row(Schedule, {{kSchedule.description, "Clark's"}});
  }

  // step_in_set moves only the current number; the buffer follows in read_current. If the step
  // fails, the read is skipped and the buffer stays as it was.
  static bool go(Neighbour neighbour, FileId file) {
    return step_in_set(neighbour, file) && read_current(file);
  }

  static std::string item() { return field_trimmed(kSchedule.description); }

  // Reads the files, not the buffers, so changes have to be committed first. The texts come in
  // record order, not key order, and deleted records are left out.
  std::vector<std::string> stored(const Field& field) const {
    commit_data_set();
    std::vector<std::string> texts;
    for (const Record& record : test::stored_records(scratch.home(), field.file)) {
      texts.push_back(record.trimmed(field));
    }
    return texts;
  }
};

TEST_F(RecordsTest, LinkedFilesFollowTheContact) {
  EXPECT_EQ(item(), "first");
  ASSERT_TRUE(go(Neighbour::Next, Schedule));
  // Reading the same contact again must keep the place in its list: item "second" and row 2 both
  // survive.
  list_view(Schedule).row = 2;
  ASSERT_TRUE(read_current(Contacts));
  EXPECT_EQ(item(), "second");
  EXPECT_EQ(list_view(Schedule).row, 2);

  // Baker owns no linked rows, so each linked buffer must become an empty record and not keep
  // Abel's values.
  ASSERT_TRUE(go(Neighbour::Next, Contacts));
  for (const FileId file : kLinkedFiles) {
    EXPECT_FALSE(record_present(file));
    EXPECT_EQ(current_record(file), Record(file));
  }

  ASSERT_TRUE(go(Neighbour::Next, Contacts));
  EXPECT_EQ(item(), "Clark's");
  // A change of contact starts the list afresh: its first record is on top and the row is back at
  // 1, although Abel's list stood at row 2.
  EXPECT_EQ(list_view(Schedule).top_record, current_number(Schedule));
  EXPECT_EQ(list_view(Schedule).row, 1);
}

TEST_F(RecordsTest, AListReadsARecordWithoutMovingTheLinkedFiles) {
  // While this flag is set, reading Baker leaves the linked buffers on Abel, so item() still gives
  // "first".
  const platform::Override reading(list_reading(), true);
  ASSERT_TRUE(go(Neighbour::Next, Contacts));
  EXPECT_EQ(item(), "first");
}

TEST_F(RecordsTest, StepsStopAtBothEndsOfASetAndGoOnFromThere) {
  // A refused step must not lose the place: the following Next goes from "first" to "second".
  EXPECT_FALSE(go(Neighbour::Previous, Schedule));
  ASSERT_TRUE(go(Neighbour::Next, Schedule));
  EXPECT_EQ(item(), "second");

  ASSERT_TRUE(read_current(Schedule, seek_last_in_set(Schedule)));
  EXPECT_EQ(item(), "third");
  EXPECT_FALSE(go(Neighbour::Next, Schedule));
  // The failed step past "third" has not moved the current number away from the record in the
  // buffer; otherwise Previous would not arrive at "second".
  EXPECT_EQ(current_number(Schedule), buffer_origin(Schedule));
  ASSERT_TRUE(go(Neighbour::Previous, Schedule));
  EXPECT_EQ(item(), "second");

  EXPECT_TRUE(seek_last_in_set(Details));
  ASSERT_TRUE(read_current(Contacts, seek_last_in_set(Contacts)));
  EXPECT_EQ(field_trimmed(kContact.last_name), "Clark");
  // Clark has no Details row, so there is no last one to seek, whereas Abel had one.
  EXPECT_FALSE(seek_last_in_set(Details));
}

TEST_F(RecordsTest, TheCurrentRowCanBecomeTheTopOfItsList) {
  ASSERT_TRUE(go(Neighbour::Next, Schedule));
  EXPECT_TRUE(set_top_row(Schedule));
  {
    const platform::Override reading(list_reading(), true);  // leaves the top where it is
    ASSERT_TRUE(go(Neighbour::Next, Schedule));
  }
  EXPECT_EQ(item(), "third");
  // The top was set on "second" before the list moved on to "third", so reading the top row goes
  // back by one item.
  EXPECT_TRUE(read_top_row(Schedule));
  EXPECT_EQ(item(), "second");
}

TEST_F(RecordsTest, ReplacingAllKeysPutsBackALostOne) {
  const IndexId index = IndexId::ContactsByCity;
  // Removes one key of Abel directly from the index and leaves the record alone, which the checker
  // reports as exactly one fault.
  table(Contacts).delete_key(index, buffer_origin(Contacts),
                             build_key(current_record(Contacts), index));
  commit_data_set();
  EXPECT_THAT(test::data_set_faults(scratch.home()), ElementsAre(HasSubstr("lacks")));
  // The repair has no expectation here; TearDown fails if the key is still lacking.
  replace_all_keys(Contacts);
}

TEST_F(RecordsTest, PositioningNeedsBothTheKeyAndItsRecord) {
  for (const FileId file : {Contacts, Schedule}) {
    const std::string key = build_key(current_record(file), browse_index(file));
    // The key is right but the number is not. For Schedule, Abel's first item is record 2, and
    // record 3 exists but has a different key, so a match on the key alone is not enough.
    EXPECT_FALSE(position_on(file, buffer_origin(file) + 1, key));
    EXPECT_TRUE(position_on(file, buffer_origin(file), key));
  }
}

TEST_F(RecordsTest, OnlyLiveRecordsOfTheContactAreRead) {
  // A memo's text lies in the same data file as the contacts, so its block number looks like a
  // record number and must be refused as one.
  const RecordNumber memo_block = current_record(Contacts).memo(kContact.notes);
  current_number(Schedule) = 4;  // Clark's
  // Record 4 is live, but it belongs to Clark while Abel is the current contact.
  EXPECT_FALSE(read_current(Schedule));

  ASSERT_TRUE(go(Neighbour::Next, Contacts));
  const RecordNumber deleted = current_number(Contacts);
  delete_cascading(Contacts);
  // In turn: no record, a memo block, a freed record, a number past the end and a negative one.
  // Each refusal must also empty the buffer, so that no earlier contact's values remain in it.
  for (const RecordNumber number : {0, memo_block, deleted, 99, -1}) {
    current_number(Contacts) = number;
    EXPECT_FALSE(read_current(Contacts)) << number;
    EXPECT_FALSE(is_consistent(Contacts));
    EXPECT_EQ(current_record(Contacts), Record(Contacts));
  }
}

TEST_F(RecordsTest, ABufferIsWrittenOnlyWhereItWasRead) {
  // Only the number moves to Baker here; the buffer still holds Abel. The rewrite must go to the
  // buffer's origin, so Abel becomes "Able" and Baker is untouched.
  ASSERT_TRUE(step_in_set(Neighbour::Next, Contacts));
  set_field(kContact.last_name, "Able");
  EXPECT_EQ(rewrite_record(Contacts).outcome, SaveOutcome::Stored);

  // A cleared buffer has no origin, so there is nowhere to rewrite it to and the files stay as
  // they are.
  clear_record(Contacts);
  EXPECT_EQ(rewrite_record(Contacts).outcome, SaveOutcome::NoRecord);
  EXPECT_THAT(stored(kContact.last_name), ElementsAre("Able", "Baker", "Clark"));
}

TEST_F(RecordsTest, ARewriteMovesTheKeysOrNamesTheIndexThatRefuses) {
  // This is the date of "second", and the two items now have equal keys. The rewrite is refused as
  // a whole: record 2 still has 03011995 in the file.
  set_field(kSchedule.date, "03021995");
  EXPECT_EQ(rewrite_record(Schedule).refused_by, IndexId::ScheduleByContact);
  EXPECT_THAT(stored(kSchedule.date), ElementsAre("03021995", "03011995", "01011996", "01012000"));

  // With "pm" the key is unique again and sorts behind "second", so the next item after this one
  // is "third".
  set_field(kSchedule.am_pm, "pm");
  EXPECT_EQ(rewrite_record(Schedule).outcome, SaveOutcome::Stored);
  ASSERT_TRUE(go(Neighbour::Next, Schedule));
  EXPECT_EQ(item(), "third");
}

TEST_F(RecordsTest, AnAddedRowIsCountedAndARefusedOneLeavesNoTrace) {
  begin_new_record(Schedule, AddMode::Copy);
  // A new record has no origin even when it begins as a copy, so it can only be appended.
  EXPECT_EQ(rewrite_record(Schedule).outcome, SaveOutcome::NoRecord);
  EXPECT_EQ(append_record(Schedule).refused_by, IndexId::ScheduleByContact);
  // The refused copy must not have raised Abel's count of 3.
  EXPECT_EQ(field_number(kSchedule.contact_count), 3);

  set_field(kSchedule.hour, "10");
  // Records 1 to 4 were in use, so number 5 shows that the refused append took up no record.
  EXPECT_EQ(append_record(Schedule).number, 5);
  EXPECT_EQ(field_number(kSchedule.contact_count), 4);
  // The copy has the date of "first" but a later hour, so it stands between "first" and "second".
  ASSERT_TRUE(go(Neighbour::Next, Schedule));
  EXPECT_EQ(item(), "second");
}

TEST_F(RecordsTest, ACopiedContactHasANewNumberAndNoRowsOrNotes) {
  begin_new_record(Contacts, AddMode::Copy);
  ASSERT_EQ(append_record(Contacts).outcome, SaveOutcome::Stored);
  EXPECT_THAT(stored(kContact.last_name), ElementsAre("Abel", "Baker", "Clark", "Abel"));
  // The copy must not keep Abel's number 1, because linked rows would then belong to two contacts.
  EXPECT_EQ(field_number(kContact.record_no), 4);
  EXPECT_TRUE(field_is_blank(kSchedule.contact_mark));
  EXPECT_FALSE(record_present(Schedule));

  ASSERT_TRUE(go(Neighbour::Previous, Contacts));  // the copy stands behind the other Abel
  EXPECT_EQ(field_number(kContact.record_no), 1);
}

TEST_F(RecordsTest, GivingUpANewRecordDeletesItsMemoButNeverAStoredOne) {
  // The buffer holds a stored contact at this point, so the call must leave its memo alone. The
  // last expectation of the test proves it.
  delete_memos(Contacts);
  begin_new_record(Contacts, AddMode::Add);
  // add_memo writes to the data file at once, before the contact itself is appended. Giving up the
  // new record must therefore delete the memo as well.
  current_record(Contacts).set_memo(kContact.notes,
                                    runtime::add_memo(table(Contacts).data_file(), "Draft"));
  delete_memos(Contacts);

  ASSERT_TRUE(first_in_set(Contacts));
  EXPECT_THAT(runtime::read_memo(table(Contacts).data_file(),
                                 current_record(Contacts).memo(kContact.notes)),
              ::testing::StartsWith("Likes tea"));
}

TEST_F(RecordsTest, DeletingTakesAlongWhatBelongsToTheRecord) {
  delete_cascading(Schedule);
  // Abel's count falls from 3 to 2 with the deleted item, Baker's is blank and Clark's stays at 1.
  // Trimming keeps the blanks in front of a number.
  EXPECT_THAT(stored(kSchedule.contact_count), ElementsAre("    2", "", "    1"));

  delete_cascading(Contacts);
  EXPECT_THAT(stored(kContact.last_name), ElementsAre("Baker", "Clark"));
  EXPECT_THAT(stored(kSchedule.description), ElementsAre("Clark's"));
  EXPECT_FALSE(record_present(NotePage5));
}

TEST_F(RecordsTest, DeletingATwinWithoutAKeyLeavesTheOthersKey) {
  // The bytes go straight into the data file without keys, which gives two equal rows with one key
  // between them. Deleting the twin must not take the key that points to the first row.
  current_number(Details) =
      runtime::add_record_retry(table(Details).data_file(), current_record(Details).bytes());
  ASSERT_TRUE(read_current(Details));
  delete_cascading(Details);
  EXPECT_TRUE(first_in_set(Details));
}

// As a stop between the commits of a deletion leaves it: the record is free, its key is not.
TEST_F(RecordsTest, AKeyWhoseRecordIsFreeRefusesNeitherAnEditNorAnAdd) {
  Table& list = table(CategoryList);
  Record golf(CategoryList);
  golf.set(kCategoryList.category, "Golf");
  // Frees only the data record; the key for "Golf" stays in the index and points to nothing.
  runtime::delete_record_retry(list.data_file(), list.add(golf).number);

  ASSERT_TRUE(first_in_set(CategoryList));
  set_field(kCategoryList.category, "Golf");
  EXPECT_EQ(rewrite_record(CategoryList).outcome, SaveOutcome::Stored);
  // Brings about the same state again with the record just rewritten, this time to try an add
  // instead of an edit.
  runtime::delete_record_retry(list.data_file(), buffer_origin(CategoryList));
  EXPECT_EQ(list.add(golf).outcome, SaveOutcome::Stored);
  EXPECT_THAT(stored(kCategoryList.category), ElementsAre("Golf"));
}

TEST_F(RecordsTest, ChangesReachAllOfTheContactsRecords) {
  ASSERT_TRUE(go(Neighbour::Next, Schedule));
  // The change reaches Abel's three rows and the row in the buffer, but not Clark's, whose company
  // stays blank.
  change_linked_records(Schedule, [](Record& row) { row.set(kSchedule.company, "Acme"); });
  EXPECT_THAT(stored(kSchedule.company), ElementsAre("Acme", "Acme", "Acme", ""));
  EXPECT_EQ(field_trimmed(kSchedule.company), "Acme");

  // A new contact number has to be carried into the linked rows. Next still leads from "second" to
  // "third", so the rows and the place in the list have followed. The next free number is then 50
  // + 1.
  set_field_number(kContact.record_no, 50);
  ASSERT_EQ(rewrite_record(Contacts).outcome, SaveOutcome::Stored);
  EXPECT_EQ(next_record_number(), 51);
  ASSERT_TRUE(go(Neighbour::Next, Schedule));
  EXPECT_EQ(item(), "third");
}

TEST_F(RecordsTest, KeysAreLookedUpOnlyInOtherFiles) {
  // The start of a name in capitals is enough to find "Friend".
  EXPECT_TRUE(key_exists(IndexId::CategoryListByName, "FRI"));
  EXPECT_FALSE(key_exists(IndexId::CategoryListByName, "FAM"));
  // Baker does exist, but a key of the Contacts file itself does not count as found.
  EXPECT_FALSE(key_exists(IndexId::ContactsByLastName, "BAKER"));
}

TEST_F(RecordsTest, ACategoryThatDiffersOnlyInCaseComesBackToTheForm) {
  // Collects what the form shows and what is reported in one list, so the order of the two is
  // tested too.
  std::vector<std::string> seen;
  const auto edit = [&seen] {
    // The first round types a name that equals the stored "Friend" but for case; later rounds type
    // a new one. The refused text must still be in the field when the form comes back.
    const char* typed = seen.empty() ? "FRIEND" : "Golf";
    seen.push_back(field_trimmed(kCategoryList.category));
    set_field(kCategoryList.category, typed);
    return true;
  };
  const auto report = [&seen](std::string_view text) { seen.emplace_back(text); };
  EXPECT_EQ(add_category_from_form({edit, report}), 2);
  EXPECT_THAT(seen, ElementsAre("", "Duplicate Time & Date: please Re-Edit(Categories)", "FRIEND"));

  // Abandoning the form gives 0 instead of a record number and stores nothing.
  EXPECT_EQ(add_category_from_form({.edit = [] { return false; }}), 0);
  EXPECT_THAT(stored(kCategoryList.category), ElementsAre("Friend", "Golf"));
}

}  // namespace
}  // namespace contacts
