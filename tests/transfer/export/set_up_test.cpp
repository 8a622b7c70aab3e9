/*
 * Drives the export screens for the data file, fields, criteria and index, and checks the screen
 * texts as well as which records reach OUT.TXT in which order. Typed keys are queued and played by
 * run_export, so a test scripts its visit first and looks at the exported names afterwards. The
 * four people are stored as Moss, Abel, Zorn, Kent, which differs from their order by name and so
 * tells the two apart.
 */
#include <string>
#include <vector>

#include "tests/transfer/export/export_test.h"

namespace test {
namespace {

using namespace runtime;
using namespace transfer;
using SetUpTest = ExportTest;

TEST_F(SetUpTest, AnotherDataFileMustFitAndIsOfferedNoIndex) {
  define_four_people();
  scratch.write("COPY.DAT", scratch.read("DEMO.DAT"));
  type("NONE.DAT<F10>").expect_text("Datafile does not exist");
  type("<Home>DEMO.DD1<F10>").expect_text("Datafile has incorrect record size");
  type("<Home>COPY.DAT<F10><F10>").expect_text("[Use No Index]");
  type("<Enter><PgDn>").expect_text("[Use Temp Index]");
  // After the temporary index the choice wraps round to no index, which gives the stored order.
  type("<PgDn><F10>").type(kToTextFile).type(kLeave);
  run_export(people);
  EXPECT_EQ(exported_names(), "Moss Abel Zorn Kent");
}

TEST_F(SetUpTest, FieldsAreExportedInTheOrderOfTheirNumbers) {
  define_people({{"Moss", "Oslo", " 41", "02011954"}});
  Screenshot renumbered;
  type("<F10><Down><Enter>").capture(renumbered);
  type("<F5><F10>").expect_text("No fields selected - please re-select");
  // F5 has cleared the numbers. Down stops at BORN, the last field, which gets 1; two steps up is
  // CITY, which gets 2.
  type("<Down*5><Enter><Up*2><Enter><F10>").type(kByIndex).type(kToTextFile).type(kLeave);
  run_export(people);

  EXPECT_EQ(renumbered.picture({1, 4, 27, 5}),
            Picture({"│ NAME                   1│", "├─────────────────────────┼",
                     "│►CITY                ◄  0│", "├─────────────────────────┼",
                     "│ AGE                    2│"}));
  EXPECT_EQ(scratch.read("OUT.TXT"), "\"02011954\",\"Oslo\"\r\n");
}

TEST_F(SetUpTest, TheFieldCursorStaysOnFieldsOfItsPage) {
  std::vector<FieldDefinition> fields;
  for (int number = 1; number <= 34; ++number) {
    fields.push_back({.name = "F" + std::to_string(number) + "_", .picture = "X"});
  }
  type("<F10>").expect_text("More↓");
  // A page holds three columns of eight, F1 to F24 and then F25 to F34. Right goes from F1 over F9
  // and F17 to F2 in the next row, and Down stops at the last field of the page.
  for (const auto& [keys, reached] : std::vector<std::pair<std::string, std::string>>{
           {"<Up><Left><PgUp>", "►F1_"},
           {"<Right*3>", "►F2_"},
           {"<Left>", "►F17_"},
           {"<Up>", "►F16_"},
           {"<Down*9><Right>", "►F24_"},
           {"<PgDn*2>", "►F25_"},
           {"<Down*2><Right><Left>", "►F27_"},
           {"<Down*9>", "►F34_"},
           {"<F5>", "►F1_"},
       }) {
    type(keys).expect_text(reached);
  }
  type("<Esc>");
  run_export(define(fields));
}

// Comparisons of text ignore case, and {city} stands for the field of the same record. Conditions
// are joined from left to right: in the last export Zorn, aged 70 but born in 1925, is dropped by
// the date, while if A bound more tightly than O the age alone would let Zorn in.
TEST_F(SetUpTest, TypedCriteriaSelectTheRecords) {
  define_four_people();
  EXPECT_EQ(names_exported("<PgDn*2><Enter>EQ<Enter>oslo<F10>"), "Kent Moss");
  EXPECT_EQ(names_exported("<PgDn><Enter>LT<Enter>{city}<F10>"), "Abel Kent Moss");
  // (AGE > 35 or NAME contains b) and BORN >= 1950
  EXPECT_EQ(names_exported("<PgDn*3><Enter>GT<Enter>35<Enter>O<PgDn><Enter>CT<Enter>b<Enter>"
                           "A<PgUp><Enter>GE<Enter>1/1/50<F10>"),
            "Abel Moss");
}

TEST_F(SetUpTest, ABlankConnectorEmptiesItsLines) {
  define_four_people();
  type(kToCriteria).type("<PgDn><Enter>NE<Enter>x<Enter><Enter>");
  type("A<PgDn*2><Enter>EQ<Enter>Rome<Enter>Q").expect_text("INPUT MUST BE EITHER A, O, or X");
  // Seven steps up from Bern lead to the connector A after the first line, and the blank typed
  // there removes both lines below. Had they stayed, Abel and Zorn alone would be exported.
  type("O<PgDn*2><Enter>EQ<Enter>Bern<Up*7> ").expect_text("Scrolls Index Names");
  expect_no_text("Rome").expect_no_text("Bern").type("<F10>").type(kToTextFile).type(kLeave);
  run_export(people);
  EXPECT_EQ(exported_names(), "Abel Kent Moss Zorn");
}

TEST_F(SetUpTest, NoExportStartsWithAnIncompleteOrOutdatedLine) {
  define_four_people();
  type(kToCriteria).type("<PgDn><F10>").expect_text("Invalid Comparison - use :-");
  // Two steps up is the field name, which changes from NAME to AGE, so the x that suited a text is
  // now refused.
  type("GT<Enter>x<Up*2><PgDn*2><F10>").expect_text("Field type is numeric");
  type("40<Enter>A<F10>").type(kToTextFile).type(kLeave);
  run_export(people);
  EXPECT_EQ(exported_names(), "Moss Zorn");
}

TEST_F(SetUpTest, NoByteOfANameOrARecordActsAsAnEscape) {
  using namespace std::string_literals;
  // The byte 0x50 is 80 and also the letter P, so P#Z on the screen shows that the bytes are drawn
  // one by one.
  const std::string flood = "\xFF\x01\x50#";  // as an escape, eighty times "#"
  people = define({{.name = "A" + flood + "Z", .picture = "9X"}, {.name = "NEXT", .picture = "X"}});
  add_rows(people, {{"a" + flood + "\0z\xFF"s, "n"}});

  const auto expect_no_flood = [] { EXPECT_FALSE(screen().contains("##")) << screen(); };
  type("<F10>").expect_text("P#Z").then(expect_no_flood);
  type("<F10><PgDn>").expect_text("P#Z").then(expect_no_flood);
  type("<PgUp><F10>").expect_text("P#Z").then(expect_no_flood);
  type("<F10>V").expect_text("P# z").expect_text("│  n   │").then(expect_no_flood);
  type("<Esc>").type(kLeave);
  run_export(people);
}

constexpr std::string_view kToTemporaryKey = "<Enter><PgDn><F10>";

TEST_F(SetUpTest, TheTemporaryIndexOrdersByItsPartsAndIsDeleted) {
  for (const StringForm form : {StringForm::ZeroTerminated, StringForm::Counted}) {
    define_four_people(form);
    add_rows(people, {{"Void", "Wien", "  1", ""}});
    const std::string start(kToTemporaryKey);
    EXPECT_EQ(names_exported(start + "<PgUp><F10>"), "Void Zorn Moss Kent Abel") << "by date";
    // The key is the city and then the age: of the two in Oslo, Kent at 33 comes before Moss at
    // 41.
    EXPECT_EQ(names_exported(start + "<PgDn><Enter*2><PgDn*3><F10>"), "Zorn Kent Moss Abel Void");
    EXPECT_FALSE(scratch.exists("TEMP.IDX"));
  }
}

TEST_F(SetUpTest, ASizeCutsAKeyPartAndIsNeverNegative) {
  define_people({{"Ab", "2", "", ""}, {"Aa", "3", "", ""}, {"Ac", "1", "", ""}});
  type(kToCriteria)
      .type(kToTemporaryKey)
      .type("<Enter>-1<Enter>")
      .expect_text("INVALID FIELD SIZE");
  // Cut to one character, all three names are A, so the city decides: 1, 2, 3 gives Ac, Ab, Aa.
  type("1<Enter><PgDn*2><F10>").type(kToTextFile).type(kLeave);
  run_export(people);
  EXPECT_EQ(exported_names(), "Ac Ab Aa");
}

TEST_F(SetUpTest, TheTemporaryIndexIsBuiltAgainOnlyForAnotherKey) {
  define_four_people();
  const auto expect_names = [&](const std::string& names) {
    type(kToTextFile).then([this, names] { EXPECT_EQ(exported_names(), names); }).type("<Esc>");
  };
  type(kToCriteria).type(kToTemporaryKey).type("<F10>");
  expect_names("Abel Kent Moss Zorn");
  // Newt is missing from the next export because the key is unchanged and the index built for the
  // first export is used again.
  then([&] { add_rows(people, {{"Newt", "Lund", "  1", ""}}); }).type("<F10><F10><F10>");
  expect_names("Abel Kent Moss Zorn");
  // The key is changed, the screen left with Esc, and the changed key accepted at the next visit.
  type("<F10><F10><PgDn*2><Enter><Esc><F10><F10><F10>");
  // The key is now AGE, so the index is built anew and Newt, aged 1, comes first.
  expect_names("Newt Abel Kent Moss Zorn");
  type("<Esc>");
  run_export(people);
}

}  // namespace
}  // namespace test
