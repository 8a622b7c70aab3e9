/*
 * Runs the editing of whole screens with scripted keys. The script is queued first, then edit()
 * shows the screen and enters the loop, which takes the keys until F10 saves or Esc abandons.
 * Checks placed between the keys run at that point of the script, while the values are read from
 * the buffers afterwards. Later tests call the field rules directly, or check the helpers that
 * work out the keys for a walk between fields.
 */
#include "contacts/screens/edit_loop.h"

#include "contacts/data/indexes.h"
#include "contacts/screens/field_rules.h"
#include "contacts/screens/layout.h"
#include "runtime/manual/manual.h"
#include "runtime/memo/chain.h"
#include "tests/contacts/screens/screens_test.h"
#include "tests/support/screen_walk/screen_walk.h"

namespace contacts {
namespace {

using enum Screen;

class EditLoopTest : public ScreensTest {
 protected:
  // Fields count from 1 in screen order; 0 leaves the choice of the first field to the loop. True
  // means saved, false abandoned.
  static bool edit(Screen screen, int first_field = 0) {
    show(screen);
    return edit_screen_fields(screen, first_field, 0);
  }

  /// Expects the cursor at a place of the screen's window.
  ScriptedConsole& expect_at(int column, int row) {
    // Runs later, when the script gets there, so the numbers are captured by value. The window
    // starts one row below the top of the screen, hence the 1 taken off the cursor's row.
    return then([column, row] {
      const test::Screenshot shot = test::screen();
      EXPECT_EQ(std::pair(shot.cursor.column, shot.cursor.row - 1), std::pair(column, row)) << shot;
    });
  }

  // Joins the parts as they are stored: date 03221995, hour " 4", minutes "3" and "0" and "am"
  // give "03221995 430am".
  static std::string when(const ItemFields& item) {
    return field_text(item.date) + field_text(item.hour) + field_text(item.minute_tens) +
           field_text(item.minute_units) + field_text(item.am_pm);
  }
};

TEST_F(EditLoopTest, FieldsGoRoundUntilF10OrEsc) {
  expect_text("F1 → Help, F10 → Save, Esc → Abort")
      .type("w" + test::keys_after(kDetails.address_kind, kDetails.address1) + "1 Main St" +
            test::keys_from(kDetails.address1, kDetails.address_kind));
  // The walk from the address has gone on past the last field and round to the first. Up on the
  // first field stays there, so the next check expects the same place.
  expect_at(41, 7).type("<Up>");
  expect_at(41, 7).type("<F10>");
  EXPECT_TRUE(edit(Details));
  // The letter was typed small and is stored as a capital.
  EXPECT_EQ(field_text(kDetails.address_kind), "W");
  EXPECT_EQ(field_trimmed(kDetails.address1), "1 Main St");
  EXPECT_FALSE(test::screen().contains("Abort"));

  type("<Enter><Up><Up>");
  expect_at(12, 3).type("<Esc>");
  EXPECT_FALSE(edit(Contacts));
}

TEST_F(EditLoopTest, AKeyThatIsRefusedIsEditedAgainFromItsOwnField) {
  category_hint_given() = true;  // its box would take the Esc
  for (const FileId file : kAllFiles) {
    if (!has_screen(file)) continue;
    for (const IndexDefinition& index : indexes_of(file)) {
      // An index without such a field has nothing to send the user back to.
      if (!index.re_edit_field) continue;
      SCOPED_TRACE(index.re_edit_field->name);
      const int number = place_on_screen(*index.re_edit_field);
      ASSERT_GT(number, 0) << "its screen edits it";
      // place_on_screen counts from 1 and gives 0 for a field that the screen does not edit, so it
      // has to be checked before 1 is taken off.
      const ScreenField& entry = own_fields(screen_of(file))[number - 1];
      expect_at(entry.column, entry.row).type("<Esc>");
      EXPECT_FALSE(edit(screen_of(file), number));
    }
  }
  EXPECT_EQ(place_on_screen(kContact.name), 0) << "a screen only shows it";
}

TEST_F(EditLoopTest, F10StopsAtTheFirstFieldThatIsRefused) {
  // February 30 is in the buffer before the edit starts, so F10 has to check fields that the user
  // never visited.
  set_field(kContact.birthday, "0230");
  type("<F10>").expect_text("Month/Day INVALID - blank YEAR ok! (F1)");
  expect_at(18, 11).type("<F1>").expect_text("Date of Birth").type(" ");
  // The corrected date is accepted and its year completed to 1965. The next refusal is at the
  // marital status, where an unknown letter brings up the list and "d" picks from it.
  expect_at(18, 11).type("022865<Enter>").expect_no_text("INVALID");
  expect_at(48, 11).type("x").expect_text("Widow/er").type("d");
  expect_at(48, 11).type("<F10>");
  EXPECT_TRUE(edit(Contacts));
  EXPECT_EQ(field_text(kContact.birthday), "02281965");
  EXPECT_EQ(field_text(kContact.marital_status), "D");
}

TEST_F(EditLoopTest, AFieldsRefusalStaysWhileTheUserLooksAtTheManual) {
  runtime::init_manual();
  scratch.deliver({"UTILITY.MAN"});
  ASSERT_TRUE(runtime::manual_open_load_close("UTILITY.MAN"));
  set_field(kContact.birthday, "13");
  type("<F10>").expect_text("Month/Day INVALID - blank YEAR ok! (F1)");
  // The first F1 opens the field's help, the second the manual. After both are closed the refusal
  // must be on screen again, until the user moves with Up.
  type("<F1><F1>").expect_text("Telvinor Manual").type("<Esc><Esc>");
  expect_text("Month/Day INVALID - blank YEAR ok! (F1)").type("<Up>");
  expect_no_text("INVALID").type("<Esc>");
  EXPECT_FALSE(edit(Contacts));
}

TEST_F(EditLoopTest, ANewItemAsksForItsDateAndNeedsADescription) {
  // An empty description marks the item as new, which makes the calendar open by itself at the
  // date.
  set_field(kSchedule.description, "");
  type("m<Enter>").expect_text("March 15, 1995:").type("<Down><Enter>").expect_text("03/22/1995");
  // Hour 13 is refused and brings up a list. Esc closes it and lets the user type 4; the minutes
  // and "am" are those the item already had.
  type("<Enter>13<Enter>").expect_text("Choose").type("<Esc>4");
  // The missing description stops F10, and the cursor is then at the description, where "Lunch" is
  // typed.
  expect_at(23, 7).type("<F10>").expect_text("Please enter some sort of a description !");
  expect_at(31, 7).type("Lunch<F10>");
  EXPECT_TRUE(edit(Schedule));
  EXPECT_EQ(field_text(kSchedule.kind), kMeeting);
  EXPECT_EQ(when(kSchedule), "03221995 430am");
}

TEST_F(EditLoopTest, TheCalendarWritesOnlyIntoTheDateBeingEdited) {
  // F2 outside the date opens the calendar at today, and the choice is dropped. In the date it
  // opens at the item's own March 20.
  type("<F2>").expect_text("March 15, 1995:").type("<Enter><Enter>");
  type("<F2>").expect_text("March 20, 1995:").type("<Right><Enter>");
  // A choice made while the hour is being edited must not change the hour or the date.
  expect_at(12, 7).type("<Enter><F2><Enter><F10>");
  EXPECT_TRUE(edit(Schedule));
  EXPECT_EQ(when(kSchedule), "03211995 930am");
}

TEST_F(EditLoopTest, AnActivitysDateIsPassedOverOnlyOnTheWayIn) {
  // The edit begins at the kind in column 22, though the date stands before it in column 3. Going
  // round past the last field does stop at the date.
  expect_at(22, 7).type(test::keys_from(kActivity.kind, kActivity.result) + "n" +
                        test::keys_from(kActivity.result, kActivity.date));
  expect_at(3, 7).type("99<Up>");
  // "99" may be left with Up but not saved. The calendar then puts in today's date, and the cursor
  // goes on to column 14.
  expect_at(3, 7).type("<F10>").expect_text("INVALID DATE").type("<F2><Enter>");
  expect_at(14, 7).type("<F10>");
  EXPECT_TRUE(edit(Activities));
  EXPECT_EQ(when(kActivity), "03151995 930am");
  EXPECT_EQ(field_text(kActivity.result), "NoAnswr");
}

TEST_F(EditLoopTest, EscInAPickListAbandonsTheEditWhereItIsAllowed) {
  runtime::choose_settings().escape_allowed = true;
  // An unknown kind opens the list. With the setting on, Esc there ends the whole edit and not
  // just the list.
  type("x<Enter><Esc>");
  EXPECT_FALSE(edit(Schedule));
}

TEST_F(EditLoopTest, AnEditWithoutAFieldSaysSo) {
  expect_text("No fields may be edited due to Security or Skip conditions").type(" ");
  // There is no field to edit from the fifth on, so the edit ends with a message and false instead
  // of waiting in an empty loop.
  EXPECT_FALSE(edit(Categories, 5));
}

TEST_F(EditLoopTest, ASavedMemoSurvivesAnAbandonedEdit) {
  // CtrlPgUp leaves the memo and saves it. The Esc that follows gives up the typed "Hotel", but
  // the stored record must already refer to the new memo text.
  type("Hotel<Enter>Room 7<CtrlPgUp>");
  expect_at(33, 6).type("<Esc>");
  EXPECT_FALSE(edit(NotePage6));
  const Record stored = *table(FileId::NotePage6).read(buffer_origin(FileId::NotePage6));
  EXPECT_TRUE(stored.is_blank(kNotePage6.concerning));
  EXPECT_THAT(
      runtime::read_memo(table(FileId::NotePage6).data_file(), stored.memo(kNotePage6.notes)),
      testing::StartsWith("Room 7"));
}

TEST_F(EditLoopTest, CtrlPgUpLeavesAMemoForTheFieldBeforeIt) {
  const std::span<const ScreenField> fields = own_fields(Contacts);
  const auto notes = std::ranges::find(fields, kContact.notes, &ScreenField::field);
  type("<CtrlPgUp>");
  expect_at(64, 11).type("<Esc>");
  // The position in the span counts from 0, the edit from 1.
  EXPECT_FALSE(edit(Contacts, static_cast<int>(notes - fields.begin()) + 1));
}

TEST_F(EditLoopTest, RulesTidyAValueOrOfferTheirList) {
  struct Case {
    Screen screen;
    int number;
    Field field;
    std::string_view typed;
    std::string_view keys;
    std::string_view expected;
  };
  // The kind decides which results fit. For this one "n" opens the list, while the edit of the
  // fixture's activity above takes "n" as "NoAnswr".
  set_field(kActivity.kind, kToDo);
  for (const Case& rule : std::initializer_list<Case>{
           {Schedule, 5, kSchedule.hour, "07", "", " 7"},
           {Schedule, 5, kSchedule.hour, "7", "", " 7"},
           {Schedule, 5, kSchedule.hour, "00", "<Down*11><Enter>", "12"},
           {Schedule, 2, kSchedule.kind, "tea", "", "ToDo:"},
           {Schedule, 7, kSchedule.minute_units, "x", "9", "9"},
           {Activities, 5, kActivity.minute_tens, "7", "5", "5"},
           {Activities, 7, kActivity.am_pm, "xx", "<Down><Enter>", "pm"},
           {Activities, 10, kActivity.result, "s", "", "Skipped"},
           {Activities, 10, kActivity.result, "n", "c", "Cxled"},
       }) {
    set_field(rule.field, rule.typed);
    type(rule.keys);
    // Picked tells the caller that the value came from a list, Accepted that the typed one was
    // kept or tidied.
    EXPECT_EQ(check_field_rules(rule.screen, rule.number),
              rule.keys.empty() ? Verdict::Accepted : Verdict::Picked);
    EXPECT_EQ(field_trimmed(rule.field), rule.expected);
  }
}

TEST_F(EditLoopTest, AShortYearOfAnItemLiesInThisCentury) {
  close_data_set();
  // What the program remembers from the 1995 clock has to go before the new date is set, so that
  // "27" is completed to 2027.
  platform::forget_program_state();
  set_clock({2026, 1, 1});
  set_field(kSchedule.date, "123127");
  EXPECT_EQ(check_field_rules(Schedule, 4), Verdict::Accepted);
  EXPECT_EQ(field_text(kSchedule.date), "12312027");
}

TEST_F(EditLoopTest, ACategoryComesWholeFromTheList) {
  // "fa" is only the start of a name, so the list opens, and the full name chosen there goes into
  // the field.
  expect_text("To add or change a Category:").type("<F5>fa<Enter>");
  expect_text("Categories↓").type("<Tab><Enter>");
  expect_at(3, 7).type("<F10>");
  EXPECT_TRUE(edit(Categories));
  EXPECT_EQ(field_trimmed(kCategory.category), "Family");

  // The hint is shown once and not again in the second edit. A whole name in small letters is
  // accepted without a key for the list.
  expect_no_text("To add or change").type("<F5>customer<F10>");
  EXPECT_TRUE(edit(Categories));
}

TEST_F(EditLoopTest, EscInTheCategoryListAddsOne) {
  // Esc in the list leads to the form for a new category, and Esc there goes back to the field.
  // F10 on the empty field takes the same way.
  type("<F5><Enter><Esc>").expect_text("add a new-").type("<Esc>");
  expect_at(3, 7).type("<Enter><Esc><F10>").expect_text("add a new-");
  // "FRIEND" equals a stored name but for case and comes back to the form, where "Golf" replaces
  // it.
  type("FRIEND<F10><F5>Golf<F10>");
  expect_at(3, 7).type("<F10>");
  EXPECT_TRUE(edit(Categories));
  EXPECT_TRUE(was_shown("please Re-Edit(Categories)"));
  EXPECT_EQ(field_trimmed(kCategory.category), "Golf");
  // An empty key finds all entries. Four means that Golf was added and the refused name was not.
  EXPECT_EQ(table(FileId::CategoryList).find_all(IndexId::CategoryListByName, "").size(), 4);
}

TEST_F(EditLoopTest, EntersNamedByTheirFieldComeToThatField) {
  // The walks pass through other fields on their way, so each of those must already hold a value
  // that its rule accepts.
  set_field(kActivity.result, "Made");
  category_hint_given() = true;
  for (const Screen screen : kAllScreens) {
    for (const ScreenField& entry : own_fields(screen)) {
      if (entry.action != Action::Edit) continue;
      SCOPED_TRACE(entry.field.name);
      // The check runs inside edit() further down in the same round, so the entry and screen
      // captured by reference still exist then.
      type(test::keys_to(entry.field)).then([&] {
        const test::Screenshot shot = test::screen();
        const runtime::ScreenPlace place = runtime::screen_place(field_view(entry, screen));
        EXPECT_EQ(std::pair(shot.cursor.column, shot.cursor.row),
                  std::pair(place.column, place.row))
            << shot;
      });
      // Queued after the check, so the edit ends as soon as the place has been compared.
      type("<Esc>");
      edit(screen);
    }
  }
}

TEST_F(EditLoopTest, AWalkToAFieldThatTheEditDoesNotStopAtIsRefused) {
  struct Case {
    Field from;
    Field target;
    std::string_view says;
  };
  // A walk is made of Enters, so it works only between fields that the edit stops at, on one
  // screen, with no memo in between. The way from the spouse's name round to the company meets the
  // memo of notes, for example.
  for (const Case& walk : std::initializer_list<Case>{
           {kContact.company, kContact.name, "NAME of file 1: the edit of its screen does not"},
           {kContact.company, kContact.record_no, "RECORD_NO of file 1: the edit"},
           {kCategory.category, kCategory.company, "COMPANY of file 4: the edit"},
           {kContact.company, kCategoryList.category, "CATEGORIES of file 8: its file has no"},
           {kContact.company, kDetails.city, "COMPANY of file 1: it is not on the screen of CITY2"},
           {kContact.city, kContact.city, "CITY of file 1: the walk begins where it ends"},
           {kContact.notes, kContact.company, "NOTES of file 1: it is a memo"},
           {kContact.spouses_name, kContact.company, "the memo NOTES, which Enter does not"},
       }) {
    EXPECT_THAT([&] { test::keys_from(walk.from, walk.target); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(walk.says)));
  }
  EXPECT_THROW(test::keys_to(kContact.name), std::invalid_argument);
  // keys_after starts from a field that typing has just filled and left. That works for a field of
  // one position, but the company is wider.
  EXPECT_THAT([] { test::keys_after(kContact.company, kContact.title); },
              testing::ThrowsMessage<std::invalid_argument>(
                  testing::HasSubstr("COMPANY of file 1: it is wider than one position")));
}

}  // namespace
}  // namespace contacts
