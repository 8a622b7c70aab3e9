#include "runtime/manual/manual_file.h"

#include <gmock/gmock.h>

#include "runtime/manual/layout.h"
#include "runtime/manual/printout.h"
#include "runtime/text/bytes.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::size_t kTables = 29;
constexpr std::size_t kIndex = 57;

std::string two_pages() {
  ByteWriter file;
  file.u32(kTables).u32(47).u32(kIndex).u16(3).u16(2);
  file.bytes("\3one\3two\3A|B").u8(0);
  file.u32(16).u32(28).u32(29).u16(1).u16(3).bytes("\1T");
  return file.bytes("\0031.1\3Top\0012").bytes("\3A,1").written();
}

TEST(ManualFile, IsReadAndWrittenToTheByte) {
  const Manual manual = parse_manual(two_pages()).value();
  EXPECT_EQ(manual.title, "T");
  ASSERT_EQ(manual.page_count(), 2);
  EXPECT_THAT(manual.pages[0].lines, ElementsAre("one", "two"));
  EXPECT_EQ(manual.pages[0].cross_references, "A|B");
  EXPECT_THAT(manual.pages[1].lines, IsEmpty());
  EXPECT_EQ(manual.chapter_count(), 1);
  EXPECT_EQ(manual.overview.at(0).title, "Top");
  EXPECT_THAT(manual.index, ElementsAre("A,1"));
  EXPECT_EQ(manual_bytes(manual), two_pages());
}

TEST(ManualFile, DamageIsRefused) {
  const std::string bytes = two_pages();
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_EQ(parse_manual(bytes.substr(0, size)).has_value(), size == kIndex) << size;
  }
  const std::pair<std::size_t, int> faults[] = {{0, -1},  {4, 60},       {8, 1000},        {12, 1},
                                                {12, -1}, {kTables, 29}, {kTables + 4, 27}};
  for (const auto& [offset, value] : faults) {
    std::string damaged = bytes;
    store_i32(damaged, offset, value);
    EXPECT_FALSE(parse_manual(damaged)) << offset << " " << value;
  }
}

TEST(ManualLayout, AChapterGapInTheLastRowDoesNotLoseTheEntry) {
  const Manual manual{
      .overview = {{"1", "One", "1"}, {"1.1", "Far too long a title", "2"}, {"2", "Two", "13"}}};
  const std::vector<OverviewScreen> screens = lay_out_overview(manual, 3, 16);
  ASSERT_THAT(screens, SizeIs(2));
  EXPECT_EQ(screens[0][1].text, "Far too lo    2 ");
  EXPECT_EQ(screens[1][0].text, "Two.......   13 ");
}

TEST(ManualLayout, ALongIndexLineBreaksBeforeALateCommaOrElseInItsText) {
  EXPECT_THAT(break_index_line("ABCDEFG,10,20,3", 16), ElementsAre("ABCDEFG,10,20,3"));
  EXPECT_THAT(break_index_line("ABCDEFG,10,20,30", 16), ElementsAre("ABCDEFG,10,20", "  ,30"));
  EXPECT_THAT(break_index_line("ABCDEFGHIJKLMNO,1", 16), ElementsAre("ABCDEFGH", "  IJKLMNO,1"));

  const Manual manual{.index = {"ABCDEFGHIJKLMNO,1"}};
  const PageReference reference = lay_out_index(manual, 9, 32)[0].entries.at(0).references.at(0);
  EXPECT_EQ(reference.row, 3);
  EXPECT_EQ(reference.column, 11);
}

TEST(ManualPrintout, SheetsHoldSixtyRows) {
  Manual manual{.pages = {{std::vector<std::string>(70, "x")}}};
  manual.overview.resize(130, {"1", "Title", "1"});
  manual.index.resize(129, "ENTRY,1");
  EXPECT_THAT(overview_sheets(manual, 78), ElementsAre(SizeIs(60), SizeIs(60), SizeIs(10)));
  EXPECT_THAT(index_sheets(manual, 78), ElementsAre(SizeIs(60), SizeIs(60), SizeIs(10)));
  EXPECT_THAT(page_sheets(manual, 0, 5, 78), ElementsAre(SizeIs(61)));
}

}  // namespace
}  // namespace runtime
