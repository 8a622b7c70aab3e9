/*
 * Tests the reading of foreign files from the bytes up: lines and dBase records from a Source, the
 * splitting of a line into items, and the extraction of one field from a record. Two helpers read
 * a source to its end and return its records with the fault it finished on. The reader ends in the
 * same way at the end of the data and at a fault, so the fault has to be looked at after the loop.
 */
#include "transfer/import/source.h"

#include <gmock/gmock.h>

#include "tests/support/dbase_file.h"
#include "transfer/import/dbase.h"
#include "transfer/import/extraction.h"

namespace transfer {
namespace {

using test::dbase_file;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

struct Contents {
  Texts records;
  SourceFault fault = SourceFault::None;
};

// The lines are copied into strings, so they do not depend on the buffer of the source while
// reading goes on.
Contents lines_of(std::string_view bytes) {
  Source source = source_of(bytes);
  Texts lines;
  while (const auto line = read_line(source)) lines.emplace_back(*line);
  return {lines, source.fault};
}

// A refused header yields no records, and its fault is reported just like one met later.
Contents dbase_records_of(std::string_view bytes) {
  Source source = source_of(bytes);
  Texts records;
  if (const auto header = read_dbase_header(source)) {
    while (const auto record = read_dbase_record(source, *header)) records.emplace_back(*record);
  }
  return {records, source.fault};
}

TEST(Lines, EndInAnyWayAndAreNeverEmpty) {
  for (const char* bytes : {"a\r\nb\r\n", "a\nb\n", "a\rb\r", "a\nb", "\r\na\n\n\nb\r\n\r\n",
                            "a\r\nb\r\n\x1A", "a\r\nb\x1A\x1A", "a\nb\n\x1A\r\n"}) {
    EXPECT_THAT(lines_of(bytes).records, ElementsAre("a", "b")) << testing::PrintToString(bytes);
  }
  // The byte 0x1A is dropped at the end of the data; in the middle it is text. A line of one blank
  // is not empty and is kept.
  EXPECT_THAT(lines_of("a\x1A\n \n").records, ElementsAre("a\x1A", " "));
}

TEST(Lines, SurviveEveryRefillOfTheBuffer) {
  Texts lines;
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * Source::kBufferSize; ++i) {
    // Each line starts with its number and so is never empty. The changing lengths let lines and
    // their two-byte ends fall at varying places in the buffer, over at least three fills of it.
    bytes += lines.emplace_back(std::to_string(i) + std::string(i * 37 % 4000, 'x')) + "\r\n";
  }
  EXPECT_TRUE(lines_of(bytes).records == lines);
}

TEST(Lines, OneThatIsTooLongIsAFault) {
  const std::string longest(kLongestForeignRecord, 'x');
  // The line end and a closing 0x1A do not count towards the length. Below, one more character is
  // too much, and so are 0x1A bytes that have text behind them.
  EXPECT_THAT(lines_of(longest + "\r\n" + longest + '\x1A').records, ElementsAre(longest, longest));
  for (const char* rest : {"x", "x\r\nb\r\n", "\x1A\x1Axx\n"}) {
    const Contents contents = lines_of("a\n" + longest + rest);
    EXPECT_THAT(contents.records, ElementsAre("a"));
    EXPECT_EQ(contents.fault, SourceFault::RecordTooLong);
  }
}

// An item is quoted when it starts with a quote, and a quote inside closes it when a comma or the
// end follows, if need be after blanks. So "b"c gives b"c, and the comma in Big, Bad splits
// nothing. Doubled quotes become one, a comma at the end adds an empty item, and an unclosed quote
// runs to the end of the line.
TEST(Items, AreSplitAtCommasOutsideQuotes) {
  const std::vector<std::pair<std::string_view, Texts>> cases{
      {R"("Smith, John",42)", {"Smith, John", "42"}},
      {R"(,"",a b,)", {"", "", "a b", ""}},
      {R"("The ""Boss""","""","a"",""b")", {R"(The "Boss")", R"(")", R"(a","b)"}},
      {R"("The "Boss"",""A" and "B"",x)", {R"(The "Boss")", R"("A" and "B")", "x"}},
      {R"("Bob "Big, Bad" Lee","a" ,"b"c,d)", {R"(Bob "Big, Bad" Lee)", "a", R"(b"c)", "d"}},
      {R"(say "hi",x)", {R"(say "hi")", "x"}},
      {R"(a,"open, to the end)", {"a", "open, to the end"}},
  };
  // One record serves all the lines, so split_items must replace the items of the line before.
  ForeignRecord record;
  for (const auto& [line, items] : cases) {
    record.bytes = line;
    split_items(record);
    EXPECT_EQ(Texts(record.items.begin(), record.items.end()), items) << line;
  }
}

TEST(Extraction, FailsOnlyBeyondTheRecord) {
  // The record has 15 bytes: offset 10 with length 5 just reaches the end, offset 11 goes one
  // beyond. Items count from 1, and a place that names neither item nor offset gives an empty
  // text, not a failure.
  ForeignRecord record{.bytes = "ABCDEFGHI,KLMNO"};
  split_items(record);
  EXPECT_EQ(extract_foreign_field(record, {.offset = 10, .length = 5}), "KLMNO");
  EXPECT_EQ(extract_foreign_field(record, {.item = 2}), "KLMNO");
  EXPECT_EQ(extract_foreign_field(record, {}), "");
  for (const FieldPlace place : {FieldPlace{.offset = 11, .length = 5}, FieldPlace{.item = 3},
                                 FieldPlace{.offset = -1, .length = 1}}) {
    EXPECT_EQ(extract_foreign_field(record, place), std::nullopt);
  }
}

TEST(Dbase, FieldsLieBehindMemosAndEndWithTheirMark) {
  const std::string bytes =
      dbase_file({{"FIRST_NAME", 250}, {"NOTES", 10, 'M'}, {"AGE", 3, 'N'}}, "", 263);
  Source source = source_of(bytes);
  // The memo is left out of the list but still takes its 10 bytes: 1 + 250 + 10 puts AGE at 261.
  EXPECT_THAT(read_dbase_header(source).value().fields,
              ElementsAre(DbaseField{"FIRST_NAME", 1, 250}, DbaseField{"AGE", 261, 3}));

  const std::string many = dbase_file(std::vector<test::DbaseColumn>(150, {"F", 1}), "");
  source = source_of(many);
  EXPECT_EQ(read_dbase_header(source).value().fields.size(), kMostDbaseFields);
}

TEST(Dbase, RecordsEndAtTheMarkOrWithAFault) {
  // Records are 3 bytes long. The deleted bb is passed over, and what lies behind the 0x1A is not
  // read, so it causes no fault.
  const Contents whole = dbase_records_of(dbase_file({{"A", 2}}, " aa*bb cc\x1A.. dd", 40));
  EXPECT_THAT(whole.records, ElementsAre(" aa", " cc"));
  EXPECT_EQ(whole.fault, SourceFault::None);

  // The second record has 2 of its 3 bytes; the whole one before it is still delivered.
  const Contents cut = dbase_records_of(dbase_file({{"A", 2}}, " aa b"));
  EXPECT_THAT(cut.records, ElementsAre(" aa"));
  EXPECT_EQ(cut.fault, SourceFault::RecordCutShort);
}

TEST(Dbase, AHeaderThatCannotBeRightIsRefused) {
  constexpr std::size_t kHeaderLength = 8;
  constexpr std::size_t kRecordLength = 10;
  const auto patched = [](std::size_t offset, std::uint16_t value,
                          const std::string& file = dbase_file({{"A", 4}}, " aaaa bbbb")) {
    std::string bytes = file;
    return bytes.replace(offset, sizeof value, runtime::ByteWriter().u16(value).written());
  };
  // Three fields, so 32 + 3 x 32 header bytes and the mark: a shorter header leaves some out.
  const std::string three = dbase_file({{"A", 4}, {"B", 4}, {"C", 4}}, " aaaabbbbcccc");
  // The plain file has a header of 65 bytes and records of 5. A header length of 31 is too short
  // for the fixed part, 64 has no room for the mark, and 76 goes beyond the 75 bytes of the file.
  for (const std::string& bytes :
       {std::string(), std::string("Smith,John,Acme\r\n"), dbase_file({}, " "),
        patched(kHeaderLength, 31), patched(kHeaderLength, 76), patched(kRecordLength, 0),
        patched(kRecordLength, 4), patched(kRecordLength, 11), patched(kHeaderLength, 64),
        patched(kHeaderLength, 65, three), patched(kHeaderLength, 128, three)}) {
    EXPECT_EQ(dbase_records_of(bytes).fault, SourceFault::BadHeader)
        << testing::PrintToString(bytes);
  }
  // The header itself is in order here, but 17 x 250 bytes and the mark make records of 4251
  // bytes, which is a fault of its own.
  const std::string wide = dbase_file(std::vector<test::DbaseColumn>(17, {"F", 250}), "");
  EXPECT_EQ(dbase_records_of(wide).fault, SourceFault::RecordTooLong);
}

}  // namespace
}  // namespace transfer
