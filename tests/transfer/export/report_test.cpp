/*
 * Prints reports into a file and compares the sheets. KVPRN names that file; print empties it,
 * queues the keys and runs the export, and printed_sheets cuts the result at the form feeds. The
 * first sheet is a cover with the fields and criteria, so the sheet counts below are one higher
 * than the pages of records. Other tests interrupt a run, take the printer off line or damage the
 * printer definitions.
 */
#include <string>
#include <vector>

#include "platform/environment.h"
#include "runtime/text/bytes.h"
#include "tests/transfer/export/export_test.h"
#include "transfer/export/printer_definitions.h"

namespace test {
namespace {

using namespace runtime;
using namespace transfer;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Builds one entry of 104 bytes for KVPRINT.DEF: fields of 2, 51 and 51 bytes, each a length byte
// followed by its text.
std::string code_record(std::string_view letter, std::string_view control) {
  return ByteWriter()
      .counted_text(letter, 2)
      .counted_text("mode", 51)
      .counted_text(control, 51)
      .written();
}

class ReportTest : public ExportTest {
 protected:
  ReportTest() {
    scratch.set_variable("KVPRN", (scratch.home() / "printed").string());
    platform::set_command_line({(scratch.home() / "xfero").string()});
  }

  /// The sheets, the cover first, without carriage returns.
  std::vector<std::string> printed_sheets() const {
    std::vector<std::string> sheets{""};
    for (const char character : scratch.read("printed")) {
      if (character == '\f') {
        sheets.emplace_back();
      } else if (character != '\r') {
        sheets.back() += character;
      }
    }
    // The form feed that ends the last sheet has already opened an empty one: a cover and one page
    // give three entries, cut to two here. An empty file gives no sheets.
    sheets.pop_back();
    return sheets;
  }

  std::vector<std::string> print(std::string_view criteria, std::string_view set_up = "<F10>") {
    scratch.write("printed", "");
    type(kToCriteria).type(criteria).type("P").type(set_up).type("<Enter>").type(kLeave);
    run_export(people);
    return printed_sheets();
  }
};

TEST_F(ReportTest, ACoverAndThenTheSelectedRecords) {
  define_four_people();
  const std::vector<std::string> sheets = print("<PgDn*3><Enter>GT<Enter>40<F10>");
  ASSERT_EQ(sheets.size(), 2);

  const std::string indent(30, ' ');
  const std::string underline = indent + "====================\n\n\n\n";
  EXPECT_EQ(sheets[0], indent + "File : DEMO.DAT\n" + std::string(25, ' ') + std::string(31, '=') +
                           std::string(15, '\n') + indent + "  Selected Fields   \n" + underline +
                           "NAME                CITY                AGE                 "
                           "BORN                " +
                           std::string(12, '\n') + indent + " Selection Criteria \n" + underline +
                           "(AGE is greater than 40)\n\n");
  // AGE over 40 leaves Moss and Zorn. A column takes its width and a blank on either side, with
  // bars around, so 8 + 6 + 3 + 10 characters become a line of 40.
  EXPECT_EQ(sheets[1],
            "Page :   1\n"
            "\n"
            "    NAME      CITY    AGE      BORN     \n"
            "________________________________________\n"
            "| Moss     | Oslo   |  41 | 02/01/1954 |\n"
            "| Zorn     | Bern   |  70 | 06/15/1925 |\n"
            "|______________________________________|");
  EXPECT_THAT(scratch.read("printed"), EndsWith("|\r\n|" + std::string(38, '_') + "|\r\f"));
}

TEST_F(ReportTest, TheLastRecordMayHaveAPageToItself) {
  define_crowd(107);
  // A sheet holds 53 records, so 107 fill two and leave one for the third. By index the 53 named
  // Even come first; the 106th record is then the 53rd Odd, with city c105.
  for (const auto& [order, last] : {std::pair{kAsStored, "c106 "}, std::pair{kByIndex, "c105 "}}) {
    const std::vector<std::string> sheets = print(order);
    ASSERT_EQ(sheets.size(), 4);
    EXPECT_THAT(sheets[0], HasSubstr("\n          No selection criteria used"));
    EXPECT_EQ(std::ranges::count(sheets[2], '\n'), 4 + 53);
    EXPECT_THAT(sheets[2], HasSubstr(last));
    EXPECT_EQ(std::ranges::count(sheets[3], '\n'), 4 + 1);
    EXPECT_THAT(sheets[3], testing::AllOf(StartsWith("Page :   3"), HasSubstr("c107")));
  }
}

TEST_F(ReportTest, ColumnsThatDoNotFitGoOnFurtherSheets) {
  people = define({{.name = "A", .picture = "60X"},
                   {.name = "B", .picture = "100X"},
                   {.name = "C", .picture = "20X"}});
  add_rows(people, {{"one", "two", "three"}});
  // The control text is printed up to its first blank, and of two entries for C the first counts,
  // so compressed mode comes out as compressed.
  scratch.write("KVPRINT.DEF", code_record("N", "normal  ") + code_record("C", "compressed mode") +
                                   code_record("C", "second"));

  std::vector<std::string> sheets = print(kAsStored);
  ASSERT_EQ(sheets.size(), 4);
  EXPECT_THAT(sheets[0], StartsWith("normal" + std::string(30, ' ') + "File"));
  EXPECT_THAT(sheets[1], testing::MatchesRegex("Page :   1\n\n +A +>\n_+\n. one .*"));
  EXPECT_THAT(sheets[2], testing::MatchesRegex("Page :   1\n\n< +B +>\n_+\n. two .*"));
  EXPECT_THAT(sheets[3], testing::MatchesRegex("Page :   1\n\n< +C +\n_+\n. three .*"));

  // The second answer makes room for more columns on a sheet: two sheets follow the cover instead
  // of three, and just one with Y to both.
  EXPECT_EQ(print(kAsStored, "NY<F10>").size(), 3);
  sheets = print(kAsStored, "YY<F10>");
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_THAT(sheets[0], StartsWith("compressed" + std::string(98, ' ') + "File"));

  sheets = print("<PgDn><Enter>EQ<Enter>none<Enter><Enter><Enter><PgUp><F10>");
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_THAT(sheets[1], HasSubstr("|" + std::string(27, '*') + " NO Data *"));
}

TEST_F(ReportTest, AKeyInterruptsBetweenSheets) {
  define_crowd(200);
  type(kToCriteria).type(kAsStored).type("P<F10><Enter>").type_ahead("x", 1);
  expect_text("Abort Print Run (Y/N)?").type("Y<Enter>").expect_text("Output Control").type(kLeave);
  run_export(people);
  // At 53 records a sheet, 200 need four sheets and a cover, so fewer than five means that the run
  // stopped early.
  EXPECT_THAT(printed_sheets().size(), testing::AllOf(testing::Ge(1), testing::Lt(5)));
}

TEST_F(ReportTest, APrinterThatIsOffLineIsAskedAbout) {
  define_four_people();
  scratch.set_variable("KVPRN", std::nullopt);
  scratch.set_variable("PATH", "");
  scratch.write("KVPRINT.DEF", "short");
  type(kToCriteria).type(kByIndex).type("PX").expect_text("PLEASE ANSWER EITHER Y OR N");
  type("N<F10>").expect_text("Printer is Offline").type("I<Enter>");
  expect_text("KVPRINT.DEF is damaged").type(" ").expect_text("nothing was printed");
  // The printer comes back while the question is open, so that R finds it; the N that follows
  // still prints nothing.
  type(" P<F10>").then(
      [&] { scratch.set_variable("KVPRN", (scratch.home() / "printed").string()); });
  type("R<Enter>").expect_text("The printer is online and ready").type("N<Enter>").type(kLeave);
  run_export(people);
  EXPECT_FALSE(scratch.exists("printed"));
}

TEST(PrinterDefinitions, ALengthBeyondItsFieldIsDamage) {
  for (const std::size_t length_byte : {0, 2, 53}) {
    std::string record = code_record("C", "x");
    EXPECT_TRUE(parse_printer_definitions(record));
    // The fields have room for 1, 50 and 50 characters after the length byte, so 51 is too long
    // for each.
    record[length_byte] = 51;
    EXPECT_FALSE(parse_printer_definitions(record));
  }
}

}  // namespace
}  // namespace test
