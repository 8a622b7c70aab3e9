/*
 * Drives run_import from start to end through a scripted console and then looks at the data file
 * it has written. A test first writes the foreign file and queues the keys and the texts it
 * expects, in the order of the screens; run_import then plays them. The run helpers add the
 * closing part of the script themselves, so they come last. Results are read back as rows, or as
 * raw bytes where the file must not have changed. Several tests go through a number of imports on
 * the same DEMO.DAT, so the rows at the end show the effect of them together.
 */
#include "transfer/import/import.h"

#include "platform/program.h"
#include "runtime/database/database.h"
#include "tests/support/dbase_file.h"
#include "tests/support/file_faults.h"
#include "tests/transfer/transfer_test.h"

namespace transfer {
namespace {

using namespace runtime;
using test::Row;
using testing::ElementsAre;
using testing::IsEmpty;

// Heading of the notice that follows a completed import. The test of faults also takes it as the
// sign of success.
constexpr std::string_view kNotice = "I M P O R T A N T";

class Import : public test::TransferTest {
 protected:
  /// Scripts the way from the start to the layout screen.
  test::ScriptedConsole& choose(const std::string& format, std::string_view source) {
    scratch.write("IN.TXT", source);
    return type("<F10>" + format + "<End>in.txt<F10>");
  }

  void run_to_notice() {
    expect_text(kNotice).expect_text("DEMO ").type(" <Esc>");
    run_import(demo);
  }

  // The message must be queued before the return to the input window, because a key has to dismiss
  // it first.
  void run_to_message(std::string_view message) {
    expect_text(message).type(" ");
    run_without_notice();
  }

  void run_without_notice() {
    expect_text("Input Control Window").type("<Esc>");
    run_import(demo);
  }

  // The size comes from the definition of demo, so a test that changes record_size must open the
  // file before that. The caller keeps the file open by holding on to the result.
  DataFile open_data_file() const {
    DataFile file;
    EXPECT_TRUE(open_data_file_retry(file, "DEMO.DAT", demo.file().record_size));
    return file;
  }

  void delete_record(RecordNumber number) const {
    DataFile file = open_data_file();
    delete_record_retry(file, number);
    close_data_file_retry(file);
  }

  const FieldDefinition name{.name = "NAME", .picture = "U11L"};
  const FieldDefinition age{.name = "AGE", .kind = FieldKind::Number, .picture = "3#"};
  const FieldDefinition born{.name = "BORN", .picture = "##/##/####"};
  const FieldDefinition notes{.name = "NOTES", .kind = FieldKind::Memo, .picture = "9*9"};
  const Row old{"Old", " 99"};
  // Members are initialised in the order of their declaration, so name and age must stand above
  // demo.
  HandOver demo = define({name, age});
};

TEST_F(Import, StoresRecordsInEitherStringForm) {
  using namespace std::string_literals;
  // Both forms take 26 bytes: 4 zero bytes, 13 for NAME, 5 zero bytes for the empty memo and 4 for
  // AGE. A counted string has its length in front, octal 14 being 12, and a terminated one has a
  // zero behind it.
  for (const auto& [form, stored] : {
           std::pair{StringForm::ZeroTerminated, "\0\0\0\0Smith, john \0\0\0\0\0\0 42\0"s},
           std::pair{StringForm::Counted, "\0\0\0\0\14Smith, john \0\0\0\0\0\3 42"s},
       }) {
    demo = define({name, notes, age}, form);
    // The three bytes in front are the UTF-8 byte order mark, which must not end up in the name.
    // The memo takes no item although it is the second field, so 42 goes to AGE and spare is left
    // over.
    choose("B", "\xEF\xBB\xBF\"SMITH, JOHN\",42,spare\r\n").type("<F10>");
    run_to_notice();
    // The comparison skips as many bytes as one record takes and then wants exactly one record up
    // to the end of the file.
    EXPECT_EQ(scratch.read("DEMO.DAT").substr(stored.size()), stored);
  }
}

TEST_F(Import, ReadsSdfAndAsksOnceForTheDateOrder) {
  demo = define({name, born, age});
  // The columns are 12, 8 and 3 wide, like the fields. The answer 1 puts the day first, so
  // 24121970 is stored as 12241970; the one answer serves both records.
  choose("S", "ann         24121970 54\nbob         010299  7  \n").type("<F10>");
  expect_text("foreign date format").type("5<Enter>1<Enter>");
  run_to_notice();
  EXPECT_THAT(stored_rows(demo),
              ElementsAre(Row{"Ann", "12241970", " 54"}, Row{"Bob", "02011999", "  7"}));
}

TEST_F(Import, ReadsTheDbaseFieldsThatArePaired) {
  // A record is a mark and 1 + 3 bytes, so *2bob is a deleted one and is left out. The keys pair
  // NAME with WHO, the second column; AGE stays without a partner and becomes zero.
  choose("D", test::dbase_file({{"CODE", 1}, {"WHO", 3}}, " 1ann*2bob 3cat\x1A"));
  type("<Right><Down><Enter><F10>");
  run_to_notice();
  EXPECT_THAT(stored_rows(demo), ElementsAre(Row{"Ann", "  0"}, Row{"Cat", "  0"}));
}

TEST_F(Import, AppendsOrRewritesOnlyWhenToldTo) {
  add_rows(demo, {{"Gone", "  1"}, old});
  delete_record(1);
  const std::string before = scratch.read("DEMO.DAT");
  choose("B", "a,1\nb,2").type("<Esc>");
  run_without_notice();
  // X is no answer to the question about the existing file, which therefore stays up until Esc
  // leaves it.
  choose("B", "a,1\nb,2").type("<F10>X<F10>").expect_text("Datafile Exists").type("<Esc>");
  run_without_notice();
  EXPECT_EQ(scratch.read("DEMO.DAT"), before);

  choose("B", "a,1\nb,2").type("<F10>A<Enter>");
  run_to_notice();
  // The first new record takes the place of the deleted one, ahead of the old row, and the second
  // goes to the end.
  EXPECT_THAT(stored_rows(demo), ElementsAre(Row{"A", "  1"}, old, Row{"B", "  2"}));

  // Enter alone rewrites the file, so an empty source leaves no rows at all.
  choose("B", "").type("<F10><Enter>");
  run_to_notice();
  EXPECT_THAT(stored_rows(demo), IsEmpty());
}

TEST_F(Import, AsksAboutEachMismatchUntilToldNotTo) {
  demo = define({born, age});
  // Z silences further questions about AGE, so record 3 is stored without one. BORN is still asked
  // about in record 4, where A abandons the import: neither that record nor the fifth is stored.
  choose("B", "010170,x\n,1000\n,y\nsoon,4\n010170,5\n").type("<F10><Enter>");
  expect_text("Record Number : 1      Field : AGE").type("<Enter>");
  expect_text("Record Number : 2      Field : AGE").type("Z<Enter>");
  expect_text("Record Number : 4      Field : BORN").type("A<Enter>");
  run_without_notice();
  EXPECT_THAT(stored_rows(demo),
              ElementsAre(Row{"01011970", "  0"}, Row{"", "  0"}, Row{"", "  0"}));
}

TEST_F(Import, StopsAtABadRecordAndKeepsThoseBeforeIt) {
  // Record b has one item for two fields. The import stops there, so c is not stored, but a stays.
  choose("B", "a,1\nb\nc,3\n").type("<F10>");
  run_to_message("Too few fields in foreign file - import abandoned");
  choose("B", "d,4\ne,5" + std::string(5000, ' ')).type("<F10>A<Enter>");
  run_to_message("Record too long");
  choose("D", "f,6\n");
  run_to_message("no DBase III file");
  // Its header length says that it has only its first field.
  constexpr std::size_t kHeaderLengthAt = 8;
  // 32 bytes of file header, 32 for one field and 1 for the end mark make 65, while the records
  // are 1 + 3 + 2 + 9 bytes long. Changing the low byte is enough, as the full length of 129 fits
  // in it too.
  constexpr char kOneFieldHeaderLength = 32 + 32 + 1;
  std::string cut = test::dbase_file({{"WHO", 3}, {"AGE", 2}, {"CITY", 9}}, " ann42Oslo     ");
  cut[kHeaderLengthAt] = kOneFieldHeaderLength;
  choose("D", cut);
  run_to_message("no DBase III file");
  EXPECT_THAT(stored_rows(demo), ElementsAre(Row{"A", "  1"}, Row{"D", "  4"}));
}

TEST_F(Import, ChecksTheNamesAndWritesToTheFileNamed) {
  scratch.write("COPY.DAT", scratch.read("DEMO.DAT"));
  scratch.write("IN.TXT", "a,1");
  type("nope<F10>").expect_text("PLEASE ENTER AN EXISTING DATAFILE NAME").type("<Home>copy<F10>");
  type("X").expect_text("PLEASE ENTER EITHER S, B, or D");
  type("b<F10>").expect_text("FILE DOES NOT EXIST").type("<End>in.txt<F10><F10>");
  run_to_notice();
  EXPECT_THAT(stored_rows(demo), IsEmpty());
  // stored_rows goes by the name in the definition, so this makes it read the copy that the import
  // was pointed at.
  demo.file().name = "COPY.DAT";
  EXPECT_THAT(stored_rows(demo), ElementsAre(Row{"A", "  1"}));
}

TEST_F(Import, LeavesAFileAloneThatIsHeldOrHasOtherRecords) {
  add_rows(demo, {old});
  const std::string before = scratch.read("DEMO.DAT");
  {
    const DataFile held = open_data_file();
    for (const bool shared : {false, true}) {
      engine().shared_mode = shared;
      choose("B", "a,1").type("<F10>");
      run_to_message("DEMO.DAT is in use");
    }
  }
  {
    // shared_mode is still true from the last pass of the loop, so this time the file is opened
    // for sharing. The question can then be asked, and the refusal comes after R, because
    // rewriting cannot go on beside another user.
    const DataFile other_station = open_data_file();
    choose("B", "a,1").type("<F10>R<Enter>");
    run_to_message("DEMO.DAT is in use");
  }
  ++demo.file().record_size;
  choose("B", "a,1").type("<F10>");
  run_to_message("DEMO.DAT has another record size");
  EXPECT_EQ(scratch.read("DEMO.DAT"), before);
}

TEST_F(Import, ReportsAnotherStationsLock) {
  add_rows(demo, {old});
  engine().shared_mode = true;
  DataFile other_station = open_data_file();
  choose("B", "a,1").type("<F10>A");
  // The lock is taken between the A and the Enter, when the import has already got as far as the
  // question.
  then([&] { EXPECT_TRUE(lock_status_record(other_station, Locking::Lock)); }).type("<Enter>");
  run_to_message("DEMO.DAT is in use");

  close_data_file_retry(other_station);
  choose("B", "b,2").type("<F10>A<Enter>");
  run_to_notice();
  EXPECT_THAT(stored_rows(demo), ElementsAre(old, Row{"B", "  2"}));
}

// Puts a fault at the first file operation, then the second and so on, until an append gets
// through untouched. Two of the four records are deleted, so the four new ones both fill gaps and
// lengthen the file.
TEST_F(Import, AFaultAtAnyWriteCostsNoEarlierRecordAndIsNoSuccess) {
  constexpr int kCompleted = 0;
  constexpr int kFailed = 1;
  add_rows(demo, {{"Gone", "  1"}, old, {"Gone", "  3"}, old});
  delete_record(1);
  delete_record(3);
  const std::string before = scratch.read("DEMO.DAT");
  const auto append = [&](const std::string& source) {
    // Success is judged by the notice on the screen, so an import that fails but claims to be
    // complete is caught by the counts below.
    choose("B", source).type("<F10>A<Enter> <Esc>");
    platform::run_to_end([&] { run_import(demo); });
    return was_shown(kNotice) ? kCompleted : kFailed;
  };
  const auto count_of = [&](const Row& row) {
    const std::vector<Row> rows = stored_rows(demo);
    return std::count(rows.begin(), rows.end(), row);
  };

  using enum test::Fault;
  for (const std::size_t buffer_size : {0, 256 << 10}) {
    platform::set_file_buffer_size(buffer_size);
    for (const test::Fault fault : {Failure, CutShort, DiskFull, Death}) {
      int outcome = kFailed;
      for (int nth = 1; outcome != kCompleted; ++nth) {
        // The bound keeps the loop from running on for ever if no append completes.
        ASSERT_LT(nth, 20);
        // Puts the file back, since the round before has left its damage and its new records in
        // it.
        scratch.write("DEMO.DAT", before);
        // The append runs in a child, so that Death ends that process and not the test; what it
        // wrote stays on the disk to be counted here.
        outcome = test::run_in_child([&] {
          const test::FileFaults faults(fault, nth);
          return append("a,1\na,1\na,1\na,1\n");
        });
        // The first fault must stop the append, or else the faults never took hold and the loop
        // would prove nothing.
        EXPECT_TRUE(nth > 1 || outcome != kCompleted);
        EXPECT_TRUE(outcome != kCompleted || count_of({"A", "  1"}) == 4);

        // What the fault has left must not mislead the next import either.
        EXPECT_EQ(test::run_in_child([&] { return append("b,2\nb,2\nb,2\n"); }), kCompleted);
        EXPECT_EQ(count_of(old), 2);
        EXPECT_EQ(count_of({"B", "  2"}), 3);
      }
    }
  }
}

}  // namespace
}  // namespace transfer
