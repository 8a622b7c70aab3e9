/*
 * Checks the record order that the indexes of the contacts data files give an export. The keys and
 * checks for a whole file are queued first, and run_export then plays them, so a check passed to
 * then runs between two exports. Each exported line is split again and looked up among the stored
 * rows, which turns a text file into digits such as 132.
 */
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/data_set_builder.h"
#include "tests/transfer/export/export_test.h"
#include "transfer/import/extraction.h"

namespace test {
namespace {

using namespace contacts;
using namespace transfer;

/// Three records in each file, which no index has in the order in which they are stored.
void make_three_contacts() {
  struct Ranks {
    std::string a, b, c, d, e;  ///< they sort 132, 213, 231, 312 and 321
    std::string birthday, date, hour;
  };
  // Reading down a column gives the order. In a, the texts a, C and b sort 132 only if case is
  // ignored; by bytes the capital would come first and give 213. The birthdays sort 132 by year,
  // while as texts with the month first they would give 231.
  const std::vector<Ranks> ranks{{"a", "B", "c", "B", "c", "03011950", "12311994", " 9"},
                                 {"C", "a", "A", "c", "B", "01011970", "01011995", "12"},
                                 {"b", "c", "b", "a", "a", "02011960", "06301994", "10"}};
  DataSetBuilder data;
  int number = 11;  // 10, 9 and 8, which as texts would sort otherwise
  for (const Ranks& rank : ranks) {
    data.contact({{kContact.record_no, std::to_string(--number)},
                  {kContact.company, rank.a},
                  {kContact.last_name, rank.b},
                  {kContact.first_name, rank.c},
                  {kContact.aka, rank.d},
                  {kContact.title, rank.e},
                  {kContact.city, rank.a},
                  {kContact.state, rank.b},
                  {kContact.zip_code, rank.hour},
                  {kContact.country, rank.d},
                  {kContact.birthday, rank.birthday},
                  {kContact.anniversary, rank.date},
                  {kContact.spouses_name, rank.e}});
    data.row(FileId::Details, {{kDetails.city, rank.a},
                               {kDetails.state, rank.b},
                               {kDetails.zip_code, rank.hour},
                               {kDetails.referral, rank.c},
                               {kDetails.associate1.name, rank.d},
                               {kDetails.associate2.name, rank.e},
                               {kDetails.associate3.name, rank.a}});
    data.row(FileId::Schedule, {{kSchedule.date, rank.date}});
    data.row(FileId::Categories, {{kCategory.category, rank.b}});
    data.row(FileId::NotePage5, {});
    data.row(FileId::NotePage6, {});
    data.row(FileId::Activities, {{kActivity.hour, rank.hour}});
  }
}

class OrderTest : public ExportTest {
 protected:
  /// For each exported line, which of the stored records it holds, from 1. The file is removed.
  std::string exported_order(const std::vector<Row>& stored) {
    std::istringstream text(scratch.read("OUT.TXT"));
    // The name must be free for the next index, since an existing file raises a question for which
    // no keys are typed here.
    std::filesystem::remove(scratch.home() / "OUT.TXT");
    std::string order;
    for (std::string line; std::getline(text, line, '\r') && text.get() == '\n';) {
      ForeignRecord record{.bytes = line};
      split_items(record);
      const Row row(record.items.begin(), record.items.end());
      // A line that matches no stored row gives the position past the end, so with three rows it
      // shows as 4.
      order += std::to_string(std::find(stored.begin(), stored.end(), row) - stored.begin() + 1);
    }
    return order;
  }
};

TEST_F(OrderTest, EveryIndexOfEveryFileGivesItsOrder) {
  // For each file, the records by index 1, index 2 and so on.
  const std::vector<std::vector<std::string>> orders{
      {"132", "321", "213", "231", "312", "321", "132", "213", "132", "312", "231", "231", "321"},
      {"321", "132", "213", "132", "231", "312", "321", "132"},
      {"321", "312"},
      {"321", "213"},
      {"321"},
      {"321"},
      {"321", "213"},
  };
  define_contacts();  // which gives the engine their form of keys
  make_three_contacts();

  for (int file = 1; file <= std::ssize(orders); ++file) {
    const HandOver source = define_contacts(file);
    const std::vector<Row> stored = stored_rows(source);
    type(kToCriteria).type("<Enter>");
    int index = 0;
    for (const std::string& order : orders[file - 1]) {
      const std::string name = "VQ" + std::to_string(file) + ".K" + std::to_string(++index);
      expect_text("[" + name + "]").type("<F10>").type(kToTextFile);
      // The name and the order are captured by value because the check runs in run_export, after
      // this loop has moved on.
      then([&, name, order] { EXPECT_EQ(exported_order(stored), order) << name; });
      type("<Esc><F10><Enter><PgDn>");
    }
    // One step past the last listed index must reach the temporary one, so an index missing from
    // the list would be noticed.
    expect_text("[Use Temp Index]").type(kLeave);
    run_export(source);
  }
}

}  // namespace
}  // namespace test
