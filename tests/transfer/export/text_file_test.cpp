/*
 * Checks the two text formats byte by byte, their way back through the import, and what an export
 * does with damaged, locked, missing or protected files. B writes quoted items with commas
 * between, S pads each field to its width, and both end a line with CR and LF. In the data file
 * record n starts at n times the record size with a four-byte mark, and the tests that damage or
 * lock records rely on that layout.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "platform/program.h"
#include "runtime/text/bytes.h"
#include "tests/support/file_faults.h"
#include "tests/transfer/export/export_test.h"
#include "transfer/export/text_file.h"
#include "transfer/import/extraction.h"
#include "transfer/import/import.h"

namespace test {
namespace {

using namespace runtime;
using namespace transfer;
using platform::File;
using TextFileTest = ExportTest;

TEST_F(TextFileTest, BothFormatsHoldToTheByte) {
  for (const StringForm form : {StringForm::ZeroTerminated, StringForm::Counted}) {
    define_people({{"a\"b", "\"c\"", "  7", "01021994"}, {"\"d\"e\"", " f, g", "", ""}}, form);
    type(kToCriteria)
        .type(kAsStored)
        .type(kToTextFile)
        .type("S<Home>C:\\OUT.SDF<F10>")
        .type(kLeave);
    run_export(people);

    // A quote without a partner becomes a question mark, as in a"b and at the third quote of
    // "d"e", while paired quotes stay. S keeps every quote and fills 8 + 6 + 3 + 8 characters a
    // line.
    EXPECT_EQ(scratch.read("OUT.TXT"), R"("a?b",""c"","  7","01021994")"
                                       "\r\n"
                                       R"(""d"e?"," f, g","","")"
                                       "\r\n");
    EXPECT_EQ(scratch.read("OUT.SDF"),
              "a\"b     \"c\"     701021994\r\n"
              "\"d\"e\"    f, g            \r\n");
    for (const char* name : {"OUT.TXT", "OUT.SDF"}) std::filesystem::remove(scratch.home() / name);
  }
}

TEST_F(TextFileTest, BothFormatsImportAgainToTheSameFields) {
  const std::vector<Row> rows{{"Lee, Jo", " Oslo", " 41", "02011954"},
                              {"\"Al\" B", "", " -9", ""},
                              {std::string("Müßigkei"_pc), "Zurich", "999", "12312001"},
                              {"No year", "", "  0", "0308"},
                              {"Month", "", "  0", "12"}};
  for (const std::string format : {"B", "S"}) {
    define_people(rows);
    const std::string file = format + "<End>OUT." + format + "<F10>";
    type(kToCriteria).type(kAsStored).type(file).type(kLeave);
    run_export(people);

    // The data file is emptied so that the rows compared below can only come from the import.
    define_people({});
    type("<F10>" + file + "<F10><Enter>").expect_text("I M P O R T A N T").type(" <Esc>");
    run_import(people);
    EXPECT_EQ(stored_rows(people), rows) << format;
  }
}

/// The three kinds of text that docs/formats/export.md says Basic Sequential cannot carry.
bool is_ambiguous(std::string_view text) {
  int quotes = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '"') continue;
    // An odd-numbered quote with a comma after it, even past blanks, looks like the end of the
    // item, as in a",b.
    if (++quotes % 2 == 1 && trim_left_view(text.substr(at + 1)).starts_with(',')) return true;
  }
  std::string unpaired(text);
  // The position stays where a pair was erased, so the next pair is found there: four quotes in a
  // row vanish in two turns.
  for (std::size_t at = 0; (at = unpaired.find("\"\"", at)) != std::string::npos;) {
    unpaired.erase(at, 2);
  }
  // An odd count is ambiguous, and so are quotes that come only in adjacent pairs: a""b has none
  // left here and counts as ambiguous, while "a" keeps both and does not.
  return quotes % 2 == 1 || (quotes > 0 && unpaired.find('"') == std::string::npos);
}

TEST(BasicSequential, CarriesEveryMixOfQuotesAndCommasThatIsNotAmbiguous) {
  const FieldDefinition field{.width = 6};
  std::vector<std::string> texts{""};
  // The list grows while it is read, shortest texts first, and the loop ends at the first text of
  // six characters. That makes 1 + 4 + 16 + 64 + 256 + 1024 + 4096 = 5461 texts.
  for (std::size_t i = 0; texts[i].size() < field.width; ++i) {
    for (const char next : {'a', '"', ',', ' '}) texts.push_back(texts[i] + next);
  }
  for (const std::string& text : texts) {
    const std::string stored = pad_to_width(text, 7);
    std::string line;
    append_text_line(line, TextFormat::BasicSequential, {field, field}, {stored});
    ForeignRecord read{.bytes = std::string_view(line).substr(0, line.find('\r'))};
    split_items(read);
    const bool is_carried = read.items == std::vector(2, trim_right_view(text));
    // The comparison holds both ways: a text called ambiguous must also fail to come back, so the
    // rule can be neither too wide nor too narrow.
    ASSERT_EQ(is_carried, !is_ambiguous(text)) << line;
  }
}

TEST_F(TextFileTest, WhatAStaleIndexNamesInVainIsPassedOver) {
  define_people({{"a", "", "", ""},
                 {"b", "", "", ""},
                 {"c", "", "", ""},
                 {"d", "", "", ""},
                 {"e", "", "", ""}});
  const std::size_t size = people.file().record_size;
  std::string data = scratch.read("DEMO.DAT");
  // DEMO.K1 still names all five records. Record 1 now carries a free-chain mark, record 3 a memo
  // mark, and the cut takes off record 5, which leaves b and d.
  store_i32(data, 1 * size, kEndOfFreeChain);
  store_i32(data, 3 * size, kMemoRecord);
  data.resize(5 * size);
  scratch.write("DEMO.DAT", data);

  EXPECT_EQ(names_exported(kByIndex), "b d");
  EXPECT_EQ(names_exported(kAsStored), "b d");
  EXPECT_EQ(scratch.read("DEMO.DAT"), data);
}

TEST_F(TextFileTest, AFileCutInsideARecordGivesItsWholeRecordsOnly) {
  define_four_people();
  const std::size_t size = people.file().record_size;
  for (const std::size_t cut : {std::size_t{12}, size - 1}) {
    define_four_people();
    std::string data = scratch.read("DEMO.DAT");
    data.resize(4 * size + cut);  // "Kent", last in the file, keeps its name or all but a byte
    scratch.write("DEMO.DAT", data);

    EXPECT_EQ(names_exported(kAsStored), "Moss Abel Zorn") << cut;
    // The index still has the key of Kent, so the export has to pass over a record that is only
    // partly there.
    EXPECT_EQ(names_exported(kByIndex), "Abel Moss Zorn") << cut;
    type(kToCriteria).type(kByIndex).type("S<End>OUT.SDF<F10>").type(kLeave);
    run_export(people);
    EXPECT_EQ(scratch.read("OUT.SDF"),
              "Abel    Rome    912311985\r\n"
              "Moss    Oslo   4102011954\r\n"
              "Zorn    Bern   7006151925\r\n")
        << cut;
    std::filesystem::remove(scratch.home() / "OUT.SDF");
  }
}

TEST_F(TextFileTest, AFileOfOneRecordOrOfNone) {
  define_people({{"Only", "", "", ""}});
  EXPECT_EQ(names_exported(kAsStored), "Only");
  define_people({});
  type(kToCriteria).type(kByIndex).type(kToTextFile).type(kLeave);
  run_export(people);
  EXPECT_EQ(std::filesystem::file_size(scratch.home() / "OUT.TXT"), 0);
}

TEST_F(TextFileTest, RecordsThatAnotherStationHasLockedAreNotLeftOut) {
  define_four_people();
  const auto size = static_cast<std::int64_t>(people.file().record_size);
  engine().shared_mode = true;
  DataFile station;
  ASSERT_TRUE(open_data_file_retry(station, "DEMO.DAT", size));
  // Record 4 is deleted as well as locked and stays out. Record 1 is locked but exported in full.
  // The bytes of record 2 are locked in the file itself, so its NAME comes out as eight dots, at
  // its usual place in either order.
  delete_record_retry(station, 4);
  ASSERT_TRUE(lock_record(station, 4, Locking::Lock));
  ASSERT_TRUE(lock_record(station, 1, Locking::Lock));
  ASSERT_TRUE(station.file.lock(2 * size, size));

  EXPECT_EQ(names_exported(kAsStored), "Moss ........ Zorn");
  EXPECT_EQ(names_exported(kByIndex), "........ Moss Zorn");
}

TEST_F(TextFileTest, FilesThatAreInUseOrMissingAreReportedAndNothingIsWritten) {
  define_four_people();
  platform::Result<File> held = File::open("DEMO.DAT", platform::Access::ReadWrite);
  type(kToCriteria).type(kByIndex).type(kToTextFile).expect_text("DEMO.DAT is in use");
  // This runs after the first refusal, so the second try finds the data file free and fails at the
  // index instead.
  then([&] {
    EXPECT_TRUE(held->close());
    std::filesystem::remove(scratch.home() / "DEMO.K1");
  });
  type(" <F10>").expect_text("Key file does not exist").type(" ").type(kLeave);
  run_export(people);
  EXPECT_FALSE(scratch.exists("OUT.TXT"));
}

TEST_F(TextFileTest, TheDatabaseIsNeverWrittenOver) {
  define_four_people();
  scratch.write("OTHER.K9", scratch.read("DEMO.K1"));
  std::filesystem::create_symlink("DEMO.DD2", scratch.home() / "SOFT.TXT");
  std::filesystem::create_hard_link(scratch.home() / "DEMO.DD1", scratch.home() / "HARD.TXT");

  type(kToCriteria).type(kAsStored).type("B");
  // The second name means DEMO.K1 in spite of its detour, blank and small letters, the two links
  // lead to files of DEMO, and TEMP.IDX is refused although no such file exists here.
  for (const std::string name : {"DEMO.DAT", "c:\\x\\..\\demo. k1", "OTHER.K9", "DEMO.DD1",
                                 "SOFT.TXT", "HARD.TXT", "TEMP.IDX"}) {
    // The blanks up to 20 characters wipe out what is left of a longer name typed before.
    type("<Home>" + pad_to_width(name, 20) + "<F10>").expect_text("belongs to the database");
  }
  type(kLeave);
  run_export(people);
}

TEST_F(TextFileTest, AFileIsReplacedOnlyAfterTheQuestion) {
  define_people({{"Only", "", "", ""}});
  scratch.write("OUT.TXT", "a long text that is worth keeping");
  type(kToCriteria).type(kByIndex).type("Q").expect_text("PLEASE ENTER ONE OF B, S, V, OR P");
  type("B<F10>").expect_text("Invalid file name - please re-enter");
  type("<Home>   <F10>").expect_text("File name required - please re-enter");
  type("<Home>OUT.TXT<Up><F10>").expect_text("File exists - press any key to re-edit").type("x");
  then([&] { EXPECT_EQ(scratch.read("OUT.TXT"), "a long text that is worth keeping"); });
  // The first F10 raises the question again and the second confirms it. The new line is shorter
  // than the old text, of which nothing may be left.
  type("<F10><F10>").type(kLeave);
  run_export(people);
  EXPECT_EQ(scratch.read("OUT.TXT"), "\"Only\",\"\",\"\",\"\"\r\n");
}

TEST_F(TextFileTest, AFullDiskFailsTheProgram) {
  define_four_people();
  // The faults start only when the script has left the criteria, so the screens before work as
  // usual. The variable belongs to the test because the lambda that fills it runs later, inside
  // run_export.
  std::optional<FileFaults> faults;
  type(kToCriteria)
      .type(kByIndex)
      .then([&] { faults.emplace(Fault::DiskFull, 1); })
      .type(kToTextFile);
  const platform::ProgramEnd end = platform::run_to_end([&] { run_export(people); });
  EXPECT_NE(end.status, 0);
  EXPECT_EQ(end.reason, "Cannot write C:\\OUT.TXT: No space left on device");
}

}  // namespace
}  // namespace test
