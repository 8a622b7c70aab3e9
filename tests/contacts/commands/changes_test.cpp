/*
 * Drives the contact program with typed keys to add, copy, edit and delete contacts and their
 * rows, then checks what was stored. A test sets up a data set, queues keys and screen
 * expectations in order, and calls run to play them; stored then gives one string per record with
 * the chosen fields joined by bars. Checks that must happen between keys go into then. Some tests
 * run a second time on the same data to see what was kept.
 */
#include "tests/contacts/commands/telvinor_test.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/screen_walk/screen_walk.h"

namespace test {
namespace {

using namespace contacts;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Adding = TelvinorTest;
using Editing = TelvinorTest;
using Deleting = TelvinorTest;

const std::string kToLastName = keys_to(kContact.last_name);
const std::string kToNotes = keys_to(kContact.notes);

const std::vector<Field> kItem{kSchedule.kind,        kSchedule.date,         kSchedule.hour,
                               kSchedule.minute_tens, kSchedule.minute_units, kSchedule.am_pm,
                               kSchedule.description};
const std::vector<Field> kDone{kActivity.kind, kActivity.date,   kActivity.hour,
                               kActivity.name, kActivity.result, kActivity.description};
// Read together as one string per contact: 2|2|1 is two scheduled items, two categories and one
// activity.
const std::vector<Field> kCounters{kSchedule.contact_count, kCategory.contact_count,
                                   kActivity.contact_count};

// Gives the contact added last something on every screen from 2 to 7. Under given_three_contacts
// that is Brill, which the tests reach with Down from Acme.
void all_screens(DataSetBuilder& data) {
  data.row(FileId::Details, {{kDetails.city, "Oslo"}});
  data.row(FileId::Schedule, {{kSchedule.description, "First"}});
  // The first item keeps the default 9 o'clock. The hour is set here because two items of one
  // contact at the same date and time count as duplicates.
  data.row(FileId::Schedule, {{kSchedule.description, "Second"}, {kSchedule.hour, "10"}});
  data.row(FileId::Categories, {{kCategory.category, "Client"}});
  data.row(FileId::Categories, {{kCategory.category, "Family"}});
  data.row(FileId::NotePage5, {{kNotePage5.notes, "Likes " + std::string(60, 'x')}});
  data.row(FileId::NotePage6, {{kNotePage6.notes, "Owes me lunch"}});
  data.row(FileId::Activities, {{kActivity.description, "Rang"}});
}

TEST_F(Adding, ANewUserFillsAllSevenScreens) {
  given();
  type("aAcme" + keys_from(kContact.company, kContact.first_name) + "Ann" +
       keys_from(kContact.first_name, kContact.last_name) + "Lee" +
       keys_from(kContact.last_name, kContact.phone1) + "555<F10>");
  expect_text("Associate THIS CONTACT with Category/ies ? {Y/N/Esc}").type("yClient<F10>");
  expect_text("Return to this Contact's Main Screen").type("2");
  type("a" + keys_to(kDetails.city) + "Oslo<F10>");
  // Right moves the proposed date on by one day, from 15 to 16 March 1995, as the stored item
  // shows below.
  type("3a" + new_item_keys("m", "<Right><Enter>", "Lunch<F10>"));
  type("5aWine" + keys_to(kNotePage5.notes) + "Likes red<F10>6e" + keys_to(kNotePage6.notes) +
       "Owes me lunch<F10>");
  type("7ac" + keys_from(kActivity.kind, kActivity.result) + "r" +
       keys_from(kActivity.result, kActivity.description) + "Rang back<F10>1")
      .expect_text("1√ 2√ 3√ 4√ 5√ 6√ 7√");
  run();

  EXPECT_TRUE(was_shown("Creating 7 Contact Screens"));
  // The name is put together from first and last name; the country and the marital status were not
  // typed and hold their defaults.
  EXPECT_THAT(
      stored({kContact.record_no, kContact.name, kContact.country, kContact.marital_status}),
      ElementsAre("1|Ann Lee|USA|?"));
  EXPECT_THAT(stored(kCounters), ElementsAre("1|1|1"));
  EXPECT_THAT(stored({kDetails.address_kind, kDetails.city, kDetails.associate1.phone}),
              ElementsAre("2|Oslo|555"));
  EXPECT_THAT(stored(kItem), ElementsAre("Meeting:|03161995|9|0|0|am|Lunch"));
  EXPECT_THAT(stored({kCategory.category, kCategory.last_name, kCategory.company}),
              ElementsAre("Client|Lee|Acme"));
  EXPECT_THAT(stored(kDone), ElementsAre("Call:|03151995|10|Ann Lee|Rcvd|Rang back"));

  type("5").expect_text("Likes red").type("6").expect_text("Owes me lunch");
  run();
}

TEST_F(Adding, ADateIsShownAndStoredInTheOrderOfAYearFirstCountry) {
  scratch.set_variable("KVCOUNTRY", "81");
  given_three_contacts();
  type("3a" + new_item_keys("c", "<Enter>", "Ring<F10>"));
  expect_highlight(1, "1995/03/15");
  run();
  // The year comes first in the file as well; the other tests store the same day as 03151995.
  EXPECT_THAT(stored({kSchedule.date}), ElementsAre("19950315"));
}

TEST_F(Adding, EscLeavesNoRecordAndNoMemoAndShowsWhatWasThere) {
  given_three_contacts(all_screens);
  type("<Down>aDelta" + kToNotes + "A memo<CtrlPgDn><Esc>").expect_text("Brill");
  expect_no_text("A memo").type("3<Down>a");
  // Two items are there already, so the new one is entered in the third row, and Esc brings the
  // highlight back to the second.
  then([] { EXPECT_EQ(screen().cursor.row, 10) << "the third row"; }).type("<Esc>");
  expect_highlight(2, "Second");
  run();
  EXPECT_THAT(stored(kCounters), ElementsAre("||", "2|2|1", "||"));
}

TEST_F(Adding, ADuplicateIsEditedAgainWhileNothingOfItIsStored) {
  given_three_contacts(all_screens);
  // An unchanged copy has the date and time of its original and is refused. The records are
  // counted inside then, while the entry is still open.
  type("<Down>3c<F10>").then([&] {
    EXPECT_TRUE(was_shown("Duplicate Time & Date: please Re-Edit"));
    EXPECT_THAT(stored(kItem), SizeIs(2));
  });
  type(keys_from(kSchedule.kind, kSchedule.hour) + " 8<F10>");
  // The next copy is taken from the 8 o'clock item and left at 8, so it is refused in its turn and
  // Esc drops it: three records, not four.
  expect_highlight(1, " 8:00am").type("c" + keys_to(kSchedule.hour) + " 8<F10><Esc>");
  run();
  EXPECT_THAT(stored({kSchedule.hour, kSchedule.description}),
              ElementsAre("9|First", "10|Second", "8|First"));
}

TEST_F(Adding, OnAFilledSinglePageItAddsAContactAndComesBack) {
  given_three_contacts(all_screens);
  // Screen 2 holds one record per contact and Brill's exists, so a starts a new contact instead.
  // It opens on the same screen, and gb leads back to Brill there.
  type("<Down>2aDelta<F10>n");
  expect_screen(2, "Delta").expect_no_text("Oslo").type("gb<Esc>");
  expect_screen(2, "Oslo");
  run();
  EXPECT_THAT(stored({kContact.record_no, kContact.company}), testing::Contains("4|Delta"));
}

TEST_F(Adding, TheToolsAddARowFromAnyScreenAndLetEscOutOfAPickList) {
  given_three_contacts();
  type("5ts" + new_item_keys("t", "<Enter>", "Write<F10>"));
  expect_screen(5, "Ann Lee")
      .type("am" + keys_from(kActivity.kind, kActivity.result) + "h" +
            keys_from(kActivity.result, kActivity.description) + "Met<F10>");
  expect_screen(5, "Ann Lee").type("sx<Enter>").expect_text("Choose").type("<Esc>");
  expect_screen(5, "Ann Lee").type("<Esc>");
  run();
  EXPECT_THAT(stored(kItem), ElementsAre("ToDo:|03151995|9|0|0|am|Write"));
  EXPECT_THAT(stored(kDone), ElementsAre("Meeting:|03151995|10|Ann Lee|Held|Met"));
}

TEST_F(Adding, ACopiedContactStartsWithoutNotesRowsCountersOrMarks) {
  given([](DataSetBuilder& data) {
    data.contact({{kContact.company, "Acme"}, {kContact.notes, "Private"}});
    all_screens(data);
  });
  type("c").expect_no_text("Private").type(kToLastName + "Ray<F10>n");
  expect_text("1√ 2  3  4  5  6  7 ").type("gb<Esc>").expect_text("Private");
  run();
  // Byte FB is the √ of code page 437. The copy keeps the company but has blanks where the
  // original has its count of two and its marks.
  EXPECT_THAT(stored({kContact.company, kContact.name, kSchedule.contact_count,
                      kSchedule.contact_mark, kCategory.contact_mark}),
              ElementsAre("Acme||2|\xFB|\xFB", "Acme|Ray|||"));
}

TEST_F(Adding, ACategoryDeletedBeforeItsIndexWasCommittedIsAddedAgain) {
  watching = false;
  given([](DataSetBuilder& data) {
    data.category("Golf");
    data.contact({{kContact.last_name, "Lee"}});
    data.row(FileId::Categories, {{kCategory.category, "Golf"}});
  });
  // Record 3 is Golf in the category list, after Client and Family, and record 1 of the other file
  // is the contact's Golf row. Both are freed while their keys stay in the indexes.
  free_leaving_keys("CTGRIE1.DAT", 3);
  free_leaving_keys("VQ4.DAT", 1);
  type("4a Golf<Enter>").expect_text("Categories↓");
  type("<Esc>").expect_text("add a new-").type("Golf<F10>").expect_no_text("add a new-");
  type("<F10>");
  expect_highlight(1, "Golf");
  run();
  EXPECT_FALSE(was_shown("please Re-Edit"));
  EXPECT_THAT(stored({kCategoryList.category}), ElementsAre("Client", "Family", "Golf"));
  EXPECT_THAT(stored({kCategory.category}), ElementsAre("Golf"));
  // The row was freed without going through the program, so the contact's counter may be off;
  // other faults still fail the test.
  EXPECT_THAT(data_set_faults(scratch.home(), {.allow_stale_counters = true}), IsEmpty());
}

TEST_F(Editing, ANewNameReachesEveryScheduledItemAndCategoryOfTheContact) {
  given_three_contacts(all_screens);
  // Both lists are left on their second row before the edit, so the new name also has to reach
  // rows that are not the selected ones.
  type("<Down>3<Down>4<Down>1eZenit" + kToLastName + "Fox<F10>").expect_text("Zenit");
  // Zenit sorts behind Crane, so Up leads there.
  type("<Up>").expect_text("Crane");
  run();
  EXPECT_THAT(stored({kSchedule.name, kSchedule.company}), testing::Each("Bob Fox|Zenit"));
  EXPECT_THAT(stored({kCategory.name, kCategory.last_name, kCategory.company}),
              testing::Each("Bob Fox|Fox|Zenit"));
  // Activities keep the name they were recorded with.
  EXPECT_THAT(stored({kActivity.name}), ElementsAre("Bob Ray"));
}

TEST_F(Editing, ARowMovesToItsNewPlaceAndMayNotTakeAnothers) {
  given_three_contacts(all_screens);
  // Moving the 9 o'clock item to 10 runs into Second and is refused; at 11 it goes through and
  // drops to row 2.
  type("<Down>3e" + keys_to(kSchedule.hour) + "10<F10><Esc>");
  expect_highlight(1, " 9:00am").type("e" + keys_to(kSchedule.hour) + "11<F10>");
  expect_highlight(2, "First").type("7e").then([] {
    EXPECT_EQ(screen().cursor.column, 3) << "an old activity's edit starts at its date";
  });
  type("<Esc>");
  run();
  EXPECT_TRUE(was_shown("Duplicate Time & Date: please Re-Edit"));
  EXPECT_THAT(stored({kSchedule.hour}), ElementsAre("11", "10"));
  EXPECT_THAT(stored({kActivity.jump}), ElementsAre("X"));
}

TEST_F(Editing, TheNumberForBackIsStoredWithAChangeToAListButNotWithTheContactsOwnEdit) {
  given_three_contacts([](DataSetBuilder& data) {
    // The callback runs after Brill is added and before Crane, so this row is Brill's and the one
    // below Aaron's.
    data.row(FileId::Schedule, {});
    data.contact({{kContact.company, "Aaron"}});
    data.row(FileId::Schedule, {});
  });
  type("3e<F10>1<Down>eAcne<F10><Down>3e<F10>");
  run();
  // Records 1 to 4 in order. Aaron comes first by name, so the run starts there and stores its own
  // number, 3. Brill stores 1, the contact left just before. Acne was changed on screen 1 alone
  // and keeps 0.
  EXPECT_THAT(stored({kContact.company, kContact.previous_contact}),
              ElementsAre("Acne|0", "Brill|1", "Aaron|3", "Crane|0"));
}

TEST_F(Editing, AMemoThatWasLeftSurvivesTheRestOfTheEditBeingAbandoned) {
  given_three_contacts(all_screens);
  type("<Down>5eLost<Enter><CtrlY>Short<CtrlPgDn><Esc>").expect_text("Short");
  // Leaving the memo with CtrlPgDn stores it at once, while the company typed before it is still
  // pending at the hang-up and is lost.
  expect_no_text("Lost").type("1eLost" + kToNotes + "Kept<CtrlPgDn>").hang_up();
  EXPECT_NE(run_to_end().status, 0);

  type("<Down>").expect_text("Brill").expect_text("Kept").type("5").expect_text("Short");
  run();
}

TEST_F(Editing, F3SavesAMemoAtOnceUnlessItIsLeftWithEsc) {
  given_three_contacts(all_screens);
  type("<Down><F3>Tall<F10>6<F3>Never<Esc>").expect_text("Owes me lunch");
  type("3<F3>").expect_text("Highlighted Item Description").type("2<F3>").hang_up();
  EXPECT_NE(run_to_end().status, 0);

  type("<Down>").expect_text("Tall").type("6").expect_text("Owes me lunch");
  run();
}

TEST_F(Deleting, AContactTakesItsScreensAlongAndTheOneBeforeItShows) {
  given_three_contacts(all_screens);
  // The n is no answer to this question, which stays until Y or Esc.
  type("<Down><Del>n").expect_text("DELETE ALL SEVEN SCREENS FOR THIS CONTACT {Y/Esc} ?");
  // Deleting Brill shows Acme, the one before. Nothing comes before Acme, so its deletion shows
  // Crane.
  type("<Esc>").expect_text("Brill").type("dy").expect_text("Acme");
  type("dy").expect_text("Crane").type("dy").expect_no_text("Crane");
  run();
  EXPECT_TRUE(was_shown("Deletion in progress..."));
  EXPECT_THAT(stored({kContact.company}), IsEmpty());
}

TEST_F(Deleting, EachScreenAsksInItsOwnWordsAndLosesOnlyItsOwnRecord) {
  given_three_contacts(all_screens);
  type("<Down>");
  for (const auto& [keys, question] : std::vector<std::pair<std::string, std::string>>{
           {"2", "DELETE ALL DATA FROM SCREEN #2 FOR THIS CONTACT {Y/Esc} ?"},
           {"4<Down>", "DELETE the HIGHLIGHTED (only) Category from this screen {Y/Esc} ?"},
           {"5", "DELETE ALL DATA FROM SCREEN #5 FOR THIS CONTACT {Y/Esc} ?"},
           {"6", "DELETE ALL DATA FROM SCREEN #6 FOR THIS CONTACT {Y/Esc} ?"},
           {"7", "DELETE the HIGHLIGHTED (only) Activity from this screen {Y/Esc} ?"},
       }) {
    type(keys + "<Del>").expect_text(question).type("y");
  }
  // Screen 3 was left alone, and screen 4 still has Client because Down had picked Family. Del on
  // the emptied screen 7 gives just a message, checked after the run.
  expect_no_text("Rang").type("<Del>1").expect_text("1√ 2  3√ 4√ 5  6  7 ");
  run();
  EXPECT_TRUE(was_shown("There is no screen #7 data left:"));
  EXPECT_THAT(stored({kCategory.category}), ElementsAre("Client"));
  EXPECT_THAT(stored(kCounters), testing::Contains("2|1|0"));
}

// One way to answer once a finished item has become an activity: the keys typed then and the
// fields expected in the new record. The name becomes part of the test's name.
struct Completion {
  std::string name;
  std::string keys;
  std::string activity;
  std::string minute_and_jump;
};

class CompletingAnItem : public TelvinorTest, public testing::WithParamInterface<Completion> {};

TEST_P(CompletingAnItem, MakesItAnActivity) {
  given_three_contacts([](DataSetBuilder& data) { data.row(FileId::Schedule, {}); });
  type("<Down>3<Del>").expect_text("Delete CALL (automatically recorded on screen #7) {Y/Esc} ?");
  type("yl").expect_text("Item becomes a screen 7 activity.");
  // The clock goes from 10:00 to 10:02, so a stored minute of 2 shows that the current time was
  // taken.
  then([&] { advance_clock(2 * 60); }).type(GetParam().keys);
  expect_screen(3, "1√ 2  3  4  5  6  7√").expect_no_text("Something");
  run();
  EXPECT_THAT(stored(kItem), IsEmpty());
  EXPECT_THAT(stored(kDone), ElementsAre(GetParam().activity));
  EXPECT_THAT(stored({kActivity.minute_units, kActivity.jump}),
              ElementsAre(GetParam().minute_and_jump));
}

// With y the activity takes today's date and 10:02; with n it keeps the planned 01012000 and 9
// o'clock unless a finished edit changes them. Typing Any and a blank over Something replaces its
// first four letters and gives Any thing. The jump field is N after F10 and X after Esc.
INSTANTIATE_TEST_SUITE_P(
    , CompletingAnItem,
    testing::Values(
        Completion{"Now", "y" + keys_to(kActivity.description) + "Any <F10>",
                   "Call:|03151995|10|Bob Ray|LeftMsg|Any thing", "2|N"},
        Completion{"AsPlanned", "n" + keys_from(kActivity.date, kActivity.hour) + "11<F10>",
                   "Call:|01012000|11|Bob Ray|LeftMsg|Something", "0|N"},
        Completion{"EditAbandoned", "n12<Esc>", "Call:|01012000|9|Bob Ray|LeftMsg|Something",
                   "0|X"},
        Completion{"Unedited", "<Esc>", "Call:|01012000|9|Bob Ray|LeftMsg|Something", "0|X"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace test
