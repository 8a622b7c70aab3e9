/*
 * Tests the search by key and the plain look-up with scripts: type and expect_text queue keys and
 * the texts to be seen, and the call to find_by_key or lookup_in_file that follows plays them. The
 * records come from the data set that ScreensTest builds for each test. The last test opens no
 * dialog and compares list lines with their headers.
 */
#include "contacts/screens/find.h"

#include "contacts/screens/lookup.h"
#include "runtime/fields/editor.h"
#include "tests/contacts/screens/screens_test.h"

namespace contacts {
namespace {

using enum FileId;
using runtime::ListText;
using FindTest = ScreensTest;

// Runs the queued script. If find chooses nothing, value() throws and the test fails.
std::string found_contact() {
  return table(Contacts).read(find_by_key().value()).value().trimmed(kContact.last_name);
}

TEST_F(FindTest, FindsByTheChosenIndexAndOffersThatFirstNextTime) {
  type("l").expect_text("▌Search key for Last Name:▐").type("ba<Enter>");
  expect_text("Last, First Name↓").type("<Enter>");
  EXPECT_EQ(found_contact(), "Baker");

  // No last name reaches "zz", so the list stops at the last one, Clark.
  type("<Enter>").expect_text("Last Name:").type("zz<Enter><Enter>");
  EXPECT_EQ(found_contact(), "Clark");
}

TEST_F(FindTest, BackingOutChoosesNothing) {
  type("<Esc>");
  EXPECT_EQ(find_by_key(), std::nullopt);
  type("<Enter><Esc>");
  EXPECT_EQ(find_by_key(), std::nullopt);
  type("<Enter>c<Enter><Esc>");
  // Esc in the list itself gives record 0, while Esc at either question before it gives no value.
  EXPECT_EQ(find_by_key(), 0);
  EXPECT_FALSE(runtime::choose_settings().escape_allowed);
}

TEST_F(FindTest, OneIndexNeedsNoChoiceAndNoneEndsFind) {
  show(Screen::Schedule);
  expect_text("Search key for Schedule:").type("031995<Enter>");
  expect_text("03/20/1995, Mon:  9:30am Call:    Ask about the spring»│ Ann Abel").type("<Enter>");
  EXPECT_EQ(find_by_key(), 1);

  show(Screen::NotePage5);
  EXPECT_EQ(find_by_key(), std::nullopt);
  EXPECT_EQ(runtime::field_editor().last_key, runtime::Key::Esc);
}

TEST_F(FindTest, APlainLookUpCannotBeLeftWithEsc) {
  type("<Esc><Enter>");
  EXPECT_TRUE(lookup_in_file(IndexId::CategoryListByName, "FR"));
  EXPECT_EQ(field_trimmed(kCategoryList.category), "Friend");
}

TEST_F(FindTest, EveryListsColumnsStandUnderItsHeads) {
  // Blanks all but the column bars, so two lines are equal only if their lengths and bar positions
  // agree.
  const auto bars = [](std::string text) {
    for (char& character : text) character = character == U'│'_pc ? '|' : ' ';
    return text;
  };
  for (const FileId file : {Contacts, Details, Schedule, Categories, Activities}) {
    for (const IndexDefinition& index : indexes_of(file)) {
      EXPECT_EQ(bars(list_line_hook(ListText::Line, index.id)),
                bars(list_line_hook(ListText::Header, index.id)))
          << index_file_name(index.id);
    }
  }
  EXPECT_THAT(list_line_hook(ListText::Line, IndexId::ContactsByState),
              testing::StartsWith(std::string(" Massa»│ Salem       │ Acme "_pc)));
}

}  // namespace
}  // namespace contacts
