/*
 * Imports records whose number is already taken, scripts the keys for the question this raises
 * during a purge, and checks which records, index faults and counts remain. Keys and expected
 * screens are queued first, and run() then works through them. The imports bypass the uniqueness
 * of the index, which is how the duplicates come to exist. Tests that try several answers put the
 * files back before each one.
 */
#include "platform/code_page.h"
#include "tests/rebuild/fixture.h"

namespace test {
namespace {

using namespace contacts;
using namespace testing;
using Texts = std::vector<std::string>;

// Starts with two contacts and one note page and no duplicates; the tests add those. The contact
// with the memo "bystander" clashes with nothing, so it has to survive whatever is chosen for the
// other two.
class KvfixDuplicates : public KvfixTest {
 protected:
  KvfixDuplicates() {
    DataSetBuilder data;
    data.contact({{kContact.address1, "Old Road"}, {kContact.notes, "old memo"}});
    data.contact({{kContact.address1, "Side Street"}, {kContact.notes, "bystander"}});
    data.row(FileId::NotePage5, {{kNotePage5.notes, std::string(80, 'o')}});
  }

  // Number 1 belongs to the first contact, hence the clash. The bytes FF and 02 in the address
  // test the dialog's display, where they appear as a no-break space and a smiling face.
  static void import_twin_of_first_contact() {
    import(FileId::Contacts, {{kContact.record_no, "1"},
                              {kContact.address1, "New\xFF\x02Lane"},
                              { kContact.notes,
                                "new memo" }});
  }

  // The first F10 starts the run, the given keys answer the dialogs, and the space leaves the last
  // screen once it is in shot.
  void purge_answering(std::string_view keys) {
    type("<F10>").type(keys).expect_text("Process Completed").capture(shot).type(" ");
    EXPECT_EQ(run().status, 0);
  }
};

// The arrow starts at the imported contact, so Enter alone keeps "new memo" and Down first keeps
// "old memo". Copied and deleted add up to the three contacts in each case. After F10 both stay,
// but the index holds the key for one of them only, so a fault remains.
TEST_F(KvfixDuplicates, EachChoiceLeavesWhatItSaysOfTwoContacts) {
  import_twin_of_first_contact();
  const struct {
    std::string_view keys;
    Texts memos;
    std::string_view counts;
    Texts faults;
  } cases[] = {
      {"<Enter>", {"bystander", "new memo"}, "Copied 2,      Purged 0,     Deleted 1 "},
      {"<Down><Enter>", {"old memo", "bystander"}, "Copied 2,      Purged 0,     Deleted 1 "},
      {"<Esc>", {"bystander"}, "Copied 1,      Purged 0,     Deleted 2 "},
      {"<F10>",
       {"old memo", "bystander", "new memo"},
       "Copied 3,      Purged 0,     Deleted 0 ",
       {"VQ1.K2: lacks \"         1\" for record 6"}},
  };
  // A purge removes the duplicates, so without the restore the next case would have nothing to ask
  // about.
  const Files before = files();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.keys);
    restore(before);
    purge_answering(each.keys);
    EXPECT_EQ(column(kContact.notes), each.memos);
    EXPECT_EQ(faults(), each.faults);
    EXPECT_THAT(shot.line(3), HasSubstr(std::string(each.counts)));
  }
}

// All three notes have number 2, so a survivor of the first question meets the third note in a
// second one. Esc at the first deletes both and leaves the third without a rival; Enter and then
// Esc leaves none.
TEST_F(KvfixDuplicates, RecordsStillToBeCopiedTakeTheRoomOfDeletedOnes) {
  const std::string second(80, 's');
  const std::string third(120, 't');
  import(FileId::NotePage5, {{kNotePage5.record_no, "2"}, { kNotePage5.notes, second }});
  import(FileId::NotePage5, {{kNotePage5.record_no, "2"}, { kNotePage5.notes, third }});
  const std::pair<std::string_view, Texts> cases[] = {{"<Enter><Up><Enter>", {second}},
                                                      {"<Down><Enter><Enter>", {third}},
                                                      {"<Esc>", {third}},
                                                      {"<Enter><Esc>", {}}};
  const Files before = files();
  for (const auto& [keys, memos] : cases) {
    SCOPED_TRACE(keys);
    restore(before);
    purge_answering(keys);
    EXPECT_EQ(column(kNotePage5.notes), memos);
    EXPECT_THAT(faults(), IsEmpty());
  }
}

TEST_F(KvfixDuplicates, TheDialogShowsBothRecordsAndPans) {
  import_twin_of_first_contact();
  Screenshot first, panned;
  type("<F10><Left>")
      .capture(first)
      .type("<Right*40><Left*5><Down>")
      .capture(panned)
      .type("<F10> ");
  EXPECT_EQ(run().status, 0);

  EXPECT_EQ(first.picture({17, 8, 47, 3}),
            Picture({"Duplicate key found for index number - 2", "", "Key Value -          1"}));
  EXPECT_EQ(
      first.picture({2, 20, 78, 4}),
      Picture({"   Key Value -         1", "--> │ New\u00A0☻Lane                                │",
               "    │ Old Road                                 │",
               "◄─┘ = Select   Esc = Neither   F10 = Both   ↑↓ Swap Choice   →← Pan Fields"}));
  // The imported number stands at the left of its field and the original at the right, yet both
  // give the same key.
  EXPECT_EQ(panned.picture({2, 21, 30, 2}),
            Picture({"    │ 1          │      │", "--> │          1 │      │"}));
}

// Had the early Esc reached the dialog it would have meant neither, and no note would be left. The
// later F10 keeps both.
TEST_F(KvfixDuplicates, AnEscTypedBeforeTheDialogDeletesNothing) {
  import(FileId::NotePage5, {{ kNotePage5.record_no, "2" }});
  type("s<Right>s<Right>s<Right>s<Left*3><F10>");
  type_ahead("<Esc>", 4);  // after the looks at the three blocks and their owner
  expect_text("Esc = Neither").type("<F10> ");
  EXPECT_EQ(run().status, 0);
  EXPECT_THAT(column(kNotePage5.record_no), SizeIs(2));
}

using KvfixDuplicateBox = KvfixTest;

TEST_F(KvfixDuplicateBox, StandsAtTheDuplicatesOwnRecord) {
  const auto add = [](int number) {
    import(FileId::Contacts, {{ kContact.record_no, std::to_string(number) }});
  };
  { DataSetBuilder empty; }
  for (int number = 1; number <= 1500; ++number) add(number);
  add(7);  // record 1501 of 3001
  for (int number = 1501; number <= 3000; ++number) add(number);
  Screenshot box;
  type("<F10>").expect_text("Esc = Neither").capture(box).type("<F10>");
  expect_text("Process Completed").type(" ");
  EXPECT_EQ(run().status, 0);
  // The bar has 55 cells, and 55 * 1501 / 3001 is about 27.5, shown as 28 full ones. Standing at
  // the original, record 7, it would be almost empty.
  EXPECT_EQ(box.line(3), "│VQ1.DAT        1501    " + platform::to_utf8(std::string(28, U'█'_pc)) +
                             platform::to_utf8(std::string(27, U'░'_pc)) + "│")
      << box;
}

TEST_F(KvfixDuplicates, WithoutAPurgeTheyAreReportedAndKept) {
  import_twin_of_first_contact();
  const std::string before = scratch.read("VQ1.DAT");
  fix('N');
  EXPECT_TRUE(was_shown("Key Value -          1"));
  EXPECT_EQ(scratch.read("VQ1.DAT"), before);
  // The data file is untouched, so the second contact with number 1 still has no entry in the
  // index.
  EXPECT_THAT(faults(), ElementsAre(HasSubstr("VQ1.K2: lacks")));
}

TEST_F(KvfixDuplicates, ALostTerminalInTheDialogChangesNothing) {
  import_twin_of_first_contact();
  // Taken after the import, so that a difference can only come from the run.
  const Files before = files();
  type("<F10>").hang_up();
  EXPECT_NE(run().status, 0);
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace test
