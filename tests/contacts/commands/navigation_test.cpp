/*
 * Checks how the program moves between contacts, screens, list rows and search results, and what
 * it does when an index and its records disagree. Keys and expectations run in the order they are
 * queued, and bells gives the sum of beeps so far. The last tests damage the data set first and
 * then look for messages, for the contact shown instead and for records left intact.
 */
#include "contacts/commands/screen_stack.h"
#include "contacts/data/keys.h"
#include "contacts/records/current.h"
#include "contacts/records/data_set.h"
#include "runtime/text/numbers.h"
#include "tests/contacts/commands/telvinor_test.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/screenshot.h"

namespace test {
namespace {

using namespace contacts;

using Navigation = TelvinorTest;
using testing::HasSubstr;

/// "Item 01" to "Item 20", on the first days of the year 2000.
void twenty_items(DataSetBuilder& data) {
  for (int day = 1; day <= 20; ++day) {
    // Two digits serve the date and the name alike: day 7 gives 01072000 and Item 07.
    const std::string digits = runtime::zero_padded(day, 2);
    data.row(FileId::Schedule,
             {{kSchedule.date, "01" + digits + "2000"}, {kSchedule.description, "Item " + digits}});
  }
}

TEST_F(Navigation, KeysAndTheGoMenuMoveThroughTheContactsAndBeepAtTheEnds) {
  given_three_contacts();
  expect_text("Acme").type("<Up>").expect_text("Acme").then([&] { EXPECT_EQ(bells(), 1); });
  type("<Down>").expect_text("Brill").type("<PgDn>").expect_text("Crane");
  type("<Down>").expect_text("Crane").then([&] { EXPECT_EQ(bells(), 2); });
  // The go menu stays open until Esc, so the letters after gp need no further g.
  type("gp").expect_text("Brill").type("f").expect_text("Acme");
  type("l").expect_text("Crane").type("fn").expect_text("Brill").type("<Esc>");
  run();
}

TEST_F(Navigation, ASinglePageScreenStaysWhileTheContactChanges) {
  given_three_contacts([](DataSetBuilder& data) {
    data.row(FileId::Details, {{kDetails.city, "Oslo"}});
  });
  type("2").expect_no_text("Oslo").type("<Down>");
  expect_screen(2, "Oslo").type("gl");
  expect_screen(2, "Cy Orr").expect_no_text("Oslo").type("f<Esc>");
  expect_screen(2, "Ann Lee");
  run();
}

TEST_F(Navigation, AListScrollsPagesAndStaysWithinItsContact) {
  given_three_contacts(twenty_items);
  // The list shows 14 rows: 13 steps reach the last one, and the next Down scrolls.
  type("<Down>3<Down*13>");
  expect_highlight(14, "Item 14").expect_text("Item 01").type("<Down>");
  expect_highlight(14, "Item 15").expect_no_text("Item 01").type("<Up*13>");
  expect_highlight(1, "Item 02").type("<Up>");
  // A page is 13 items: from 1 to 14, then 27 is cut to 20, where Down beeps, and PgUp goes back
  // to 7.
  expect_highlight(1, "Item 01").type("<PgDn>");
  expect_highlight(14, "Item 14").type("<PgDn><Down>");
  expect_highlight(14, "Item 20").then([&] { EXPECT_EQ(bells(), 1); }).type("<PgUp>");
  expect_highlight(7, "Item 07").type("13");
  expect_highlight(7, "Item 07").type("gl<Esc>");
  // The menu pages in the same steps: 20 to 7, on to 1, then down to 14.
  expect_highlight(14, "Item 20").type("gu<Esc>gu<Esc>gd<Esc>");
  expect_highlight(14, "Item 14").type("1<Down>3");
  expect_screen(3, "Cy Orr").expect_no_text("Item");
  run();
}

TEST_F(Navigation, SteppingBeyondTheFirstOrLastScreenBeeps) {
  given_three_contacts();
  // The step is called directly inside the running program; it beeps and stays at screen 1 and
  // again at screen 7.
  then([] { switch_screen(ScreenStep::Previous); });
  expect_screen(1, "Acme").then([] { switch_screen(ScreenStep::Next); });
  expect_screen(2, "Acme").type("7").then([] { switch_screen(ScreenStep::Next); });
  expect_screen(7, "Acme");
  run();
  EXPECT_EQ(bells(), 2);
}

TEST_F(Navigation, EverySearchGoesToItsScreenAndToTheContactOfTheRecordPicked) {
  given_three_contacts([](DataSetBuilder& data) {
    data.row(FileId::Details, {{kDetails.city, "Oslo"}});
    data.row(FileId::Categories, {{kCategory.category, "Client"}});
    data.row(FileId::Activities, {{kActivity.description, "Rang"}});
    twenty_items(data);
  });
  // Puts the first contact on screen 5 again, so that each search has to change both the contact
  // and the screen.
  const std::string back_to_ann = "1gf<Esc>5";
  type("5sc<Down><Enter>or<Enter><Enter>");
  expect_screen(1, "Crane").type(back_to_ann + "sd<Enter>os<Enter><Enter>");
  expect_screen(2, "Bob Ray").type(back_to_ann + "ss01172000<Enter><Enter>");
  expect_screen(3, "Bob Ray");
  expect_highlight(14, "Item 17").type(back_to_ann + "sgcl<Enter><Enter>");
  expect_screen(4, "Bob Ray").type(back_to_ann + "sh<Enter><Enter>");
  expect_screen(7, "Bob Ray").type("gb<Esc>");
  expect_screen(7, "Ann Lee");
  run();
}

TEST_F(Navigation, LeavingTheSearchListKeepsTheRecordThatWasShown) {
  given_three_contacts(twenty_items);
  // Esc drops the moves made in the search list: cr had gone to Crane, and the five Downs to a
  // later item.
  type("<Down>f<Enter>cr<Enter><Esc>").expect_text("Brill").type("3<Down>f<Enter><Down*5><Esc>");
  expect_highlight(2, "Item 02").type("1<Down>3f<Enter><Esc>");
  expect_screen(3, "Cy Orr").expect_no_text("Item");
  run();
}

TEST_F(Navigation, BackSwapsBetweenTwoContactsWhateverIsDoneInBetween) {
  given_three_contacts(twenty_items);
  // Moving in a list and saving an edit do not count as a change of contact.
  type("<Down>3<Down>1e<F10>gb").expect_text("Acme").type("b").expect_text("Brill");
  type("<Esc>");
  run();
}

TEST_F(Navigation, BackReadsTheNumberWhateverItsPaddingAndGoesToNoStranger) {
  given_three_contacts();
  then([] { set_field(kContact.previous_contact, "3"); }).type("gb").expect_text("Crane");
  // No contact has the number 0, so b stays on Crane and gives the one beep.
  then([] { set_field(kContact.previous_contact, "0"); }).type("b").expect_text("Crane");
  type("<Esc>");
  run();
  EXPECT_EQ(bells(), 1);
}

TEST_F(Navigation, ARowWithoutItsContactLeadsBackToTheFirstContact) {
  watching = false;
  given_three_contacts([](DataSetBuilder& data) {
    // The contacts have the numbers 1 to 3, so 9 leads nowhere.
    data.row(FileId::Schedule, {{kSchedule.record_no, "9"}});
  });
  type("<Down>ss<Enter><Enter>");
  expect_screen(1, "Acme");
  run();
  EXPECT_TRUE(was_shown("Record Trace Back Failed !!!"));
}

TEST_F(Navigation, ARecordThatItsIndexLacksIsNeitherLeftNorDeletedBlindly) {
  watching = false;
  given_three_contacts();
  type("<Down>").then([] {
    const IndexId index = IndexId::ContactsByCompany;
    // Takes Brill's key out of the company index but leaves the record, so neither Del nor Down
    // finds its place there.
    table(FileId::Contacts)
        .delete_key(index, 2, build_key(current_record(FileId::Contacts), index));
  });
  type("<Del>y<Down>").expect_text("Acme");
  run();
  EXPECT_TRUE(was_shown("Bad Index File, Cannot Delete Record"));
  EXPECT_TRUE(was_shown("Index File mismatch, Press any Key"));
  EXPECT_THAT(stored({kContact.company}), testing::SizeIs(3));
}

TEST_F(Navigation, AKeyWhoseRecordIsFreeIsPassedOverAndMadeNoWorse) {
  watching = false;
  given_three_contacts();
  // Record 2 is Brill; it is freed while its keys stay behind.
  free_leaving_keys("VQ1.DAT", 2);
  // Taken before the program runs, to compare with the faults at the end.
  const std::vector<std::string> faults = data_set_faults(scratch.home());
  ASSERT_THAT(faults, testing::Contains(testing::HasSubstr("stray")));

  type("<Down>").expect_text("Crane").type("<Up>").expect_text("Acme");
  type("<PgDn>").expect_text("Crane").type("<PgUp>").expect_text("Acme");
  type("gl").expect_text("Crane").type("f").expect_text("Acme").type("<Esc>");
  type("sc<Enter><Enter>").expect_text("Crane").then([&] {
    const Screenshot shot = screen();
    const std::optional<ScreenArea> acme = shot.find("Acme");
    ASSERT_TRUE(acme) << shot;
    EXPECT_THAT(shot.line(acme->row + 1), HasSubstr("Crane")) << shot;
    EXPECT_FALSE(shot.contains("Brill")) << shot;
  });
  type("<Down><Enter>").expect_text("Crane").type("gf").expect_text("Acme").type("<Esc>");
  // The search for br meets the key left by Brill and goes on to Crane without a beep.
  type("f<Enter>br<Enter><Enter>").expect_text("Crane").then([&] { EXPECT_EQ(bells(), 0); });
  // The free record is given to the next contact, whom its old keys must not show twice.
  type("aDove<F10>n").expect_text("Dove").type("gf").expect_text("Acme").type("<Esc><Down>");
  // Dove now lies in record 2, to which Brill's old keys also point. Down from Acme must still go
  // to Crane and reach Dove once, at the end.
  expect_text("Crane").type("<Down>").expect_text("Dove").type("<Down>").expect_text("Dove");
  run();
  EXPECT_EQ(bells(), 1);
  EXPECT_THAT(stored({kContact.company}), testing::ElementsAre("Acme", "Dove", "Crane"));
  // Old faults may be gone, but no new one may appear.
  EXPECT_THAT(data_set_faults(scratch.home()), testing::IsSubsetOf(faults));
}

}  // namespace
}  // namespace test
