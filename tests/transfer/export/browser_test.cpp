/*
 * Drives the export's record browser with scripted keys and reads its table from the console. Each
 * test defines its records and queues keys, captures and checks before it calls run_export, which
 * plays them in that order. The keys must therefore also leave the browser and the export again,
 * or the call would not come to its end. Covered are the layout, paging by record order and by
 * index, sideways scrolling and a search that a key interrupts.
 */
#include <string>
#include <vector>

#include "tests/transfer/export/export_test.h"

namespace test {
namespace {

using namespace runtime;
using namespace transfer;

class BrowserTest : public ExportTest {
 protected:
  /// The cities in the first and the last row of the page.
  void expect_page(const std::string& expected) {
    // The check runs later, when the queue reaches it, so the expected text is captured by copy.
    // Cities start at column 16, the first record is in row 3, and the last one is just above the
    // bottom frame.
    then([expected] {
      const Screenshot page = screen();
      const int last_row = page.find("└").value().row - 1;
      EXPECT_EQ(trim(page.text(16, 3, 6)) + ".." + trim(page.text(16, last_row, 6)), expected);
    });
  }
};

TEST_F(BrowserTest, ShowsTheSelectedRecordsAsATable) {
  define_four_people();
  Screenshot page;
  type(kToCriteria)
      .type("<PgDn*2><Enter>EQ<Enter>Oslo<F10>V")
      .capture(page)
      .type("<Esc>")
      .type(kLeave);
  run_export(people);

  EXPECT_EQ(page.picture({1, 1, 44, 5}), Picture({"      NAME      CITY    AGE      BORN",
                                                  "  ┌──────────────────────────────────────┐",
                                                  " 1│ Kent     │ Oslo   │  33 │ 01/01/1962 │",
                                                  " 2│ Moss     │ Oslo   │  41 │ 02/01/1954 │",
                                                  "  └──────────────────────────────────────┘"}));
  EXPECT_EQ(page.line(25),
            "█ NO More █  Use the ↑ ↓ → ← keys to move through the data  █ Press Esc to Abort");
}

TEST_F(BrowserTest, PagesOverlapByOneRecordAndReachTheLast) {
  // A page holds 21 records and the next begins with the last of them, so each page moves on by
  // 20. With 42 records the third page has just c41 and c42, and one more Down stays there.
  define_crowd(42);
  type(kToCriteria).type(kAsStored).type("V<Up>").expect_text("█  More   █");
  expect_page("c1..c21");
  type("<Down>");
  expect_page("c21..c41");
  type("<Down><Down>").expect_text("NO More");
  expect_page("c41..c42");
  type("<Esc>").type(kLeave);
  run_export(people);
}

TEST_F(BrowserTest, FindsItsPagesAgainAmongEqualKeys) {
  define_crowd(100);
  type(kToCriteria).type(kByIndex).type("V<Down*3>");
  // The expected pages fit an order in which c2 to c100 come before c1 to c99, two apart. Page
  // three thus runs from c82 to c100 and on from c1 to c21, and page four from c21 to c61. Going
  // up must meet the same borders, though the keys alone don't tell the records apart.
  expect_page("c21..c61");
  type("<Up>");
  expect_page("c82..c21");
  type("<Up>");
  expect_page("c42..c82");
  type("<Esc>").type(kLeave);
  run_export(people);
}

TEST_F(BrowserTest, ScrollsPastAFieldWiderThanTheScreenAndUpToThe24th) {
  std::vector<FieldDefinition> fields{{.name = "WIDE", .picture = "100X"}};
  Row row{std::string(100, 'w')};
  for (int number = 2; number <= 26; ++number) {
    fields.push_back({.name = "LONG_NAME_" + std::to_string(number), .picture = "2X"});
    row.push_back(std::to_string(number));
  }
  people = define(fields);
  add_rows(people, {row});

  Screenshot first, last;
  // Left at the first field and the surplus of the 30 steps to the right have no effect.
  type(kToCriteria).type(kAsStored).type("V<Left>").capture(first).type("<Right*30>").capture(last);
  type("<Esc>").type(kLeave);
  run_export(people);

  EXPECT_EQ(first.line(3), " 1│ " + std::string(76, 'w'));
  EXPECT_EQ(last.line(1),
            "    LONG_NAME_20   LONG_NAME_21   LONG_NAME_22   LONG_NAME_23   LONG_NAME_24");
  EXPECT_EQ(last.line(3),
            " 1│      20      │      21      │      22      │      23      │      24      │");
  // In the bottom line the right arrow is at column 26 and the left one at 28; an arrow blinks
  // while there is more on its side.
  const auto flashes = [](const Screenshot& shot, int column) {
    return (shot.attribute(column, 25) & kBlink) != 0;
  };
  EXPECT_TRUE(flashes(first, 26) && !flashes(first, 28));
  EXPECT_TRUE(flashes(last, 28) && !flashes(last, 26));
}

TEST_F(BrowserTest, AKeyInterruptsTheSearch) {
  define_crowd(30);
  // No city matches, so the search can't end early with a full page. Enter alone lets it go on to
  // the last record, while A in the second round gives it up and returns to the fields.
  type(kToCriteria).type("<PgDn><Enter>EQ<Enter>nobody<F10>V").type_ahead("x", 10);
  expect_text("Enter A to Abort, or C to Continue").expect_text("Records Tried :");
  type("<Enter> ").expect_text("*** No data satisfies required conditions ***");
  type("<Esc>V").type_ahead("x", 10).type("A<Enter>").expect_text("Fields for File").type("<Esc>");
  run_export(people);
}

}  // namespace
}  // namespace test
