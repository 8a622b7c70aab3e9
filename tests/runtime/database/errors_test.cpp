/*
 * Provokes the engine's fatal errors and checks what they leave behind: the code, the message on
 * screen, the log KVIOERR.OR, the status and reason the program ends with, and the files on disk.
 * A fatal call does not return, so it is run inside platform::run_to_end or expect_fatal, which
 * hand the end of the program back to the test. On a pool thread the same error arrives as a
 * FailedApart exception instead. While a FileFaults object lives, a chosen write fails or is cut
 * short.
 */
#include <gmock/gmock.h>

#include "platform/file.h"
#include "platform/side_by_side.h"
#include "runtime/database/file_handle.h"
#include "runtime/database/io_error.h"
#include "runtime/dialogs/database_screens.h"
#include "runtime/input/keyboard.h"
#include "runtime/start_up.h"
#include "tests/support/database_fixture.h"
#include "tests/support/file_faults.h"

namespace {

using namespace runtime;
using test::kRecordLength;
using test::record_of;
using ::testing::HasSubstr;

using DatabaseErrorTest = test::DatabaseTest;

TEST_F(DatabaseErrorTest, AFatalErrorIsLoggedShownByTheStartedLibraryAndEndsTheProgram) {
  make_data_file("A.DAT", "abc");
  const std::string before = scratch.read("A.DAT");
  set_clock({.year = 1995, .month = 1, .day = 2, .hour = 15, .minute = 4, .second = 5});
  start_application_library();
  platform::move_cursor(1, 1);
  // Fills the first four rows, so that the picture shows the message covering three of them and
  // leaving the fourth as it was.
  platform::write_console(std::string(4 * 80, '#'));
  test::Screenshot fatal;
  // The key that answers the prompt is queued beforehand, because the failing call waits for it
  // and cannot return to the test.
  capture(fatal).type("x");

  DataFile file;
  engine().fatal_error_hook = [&] { close_data_file_retry(file); };
  const platform::ProgramEnd end =
      platform::run_to_end([&] { static_cast<void>(open_data_file_retry(file, "A.DAT", 30)); });

  EXPECT_EQ(
      fatal.picture({1, 1, 46, 4}),
      test::Picture({"Database I/O Fatal Error generated at  1003",
                     "Data File created with different record size", "Press Any Key to Continue",
                     "##############################################"}));
  EXPECT_EQ(scratch.read("KVIOERR.OR"),
            "Database I/O Fatal Error generated at Mon Jan 02 15:04:05 1995\r\n\r\n"
            "Error 1003 Data File created with different record size\r\n\r\n"
            "File: A.DAT\r\nRecord: 0\r\n");
  EXPECT_NE(end.status, 0);
  EXPECT_THAT(end.reason, HasSubstr("A.DAT"));
  EXPECT_EQ(scratch.read("A.DAT"), before) << "the hook must not store the wrong length";
}

TEST_F(DatabaseErrorTest, AnErrorOnAPoolThreadIsLeftToTheMainThread) {
  make_data_file("A.DAT", "abc");
  platform::ThreadPool pool(1);
  if (pool.size() == 0) GTEST_SKIP() << "no thread could be started";
  // Returned stays if the call comes back without throwing, and also if the exception carries
  // another cause; the check below fails either way.
  enum class Outcome { Returned, LeftToTheMainThread, Other } outcome = Outcome::Returned;
  {
    // The group lives in a block of its own, which ends before `outcome`, set on the pool thread,
    // is read.
    platform::TaskGroup group(pool);
    ASSERT_TRUE(group.start([&] {
      try {
        DataFile file;
        static_cast<void>(open_data_file_retry(file, "A.DAT", 30));  // of another record size
      } catch (const FailedApart& failure) {
        if (failure.cause == FailedApart::Cause::EngineError) {
          outcome = Outcome::LeftToTheMainThread;
        }
      } catch (...) {
        outcome = Outcome::Other;
      }
    }));
  }
  EXPECT_EQ(outcome, Outcome::LeftToTheMainThread);
  EXPECT_FALSE(engine().latched);
  EXPECT_FALSE(scratch.exists("KVIOERR.OR"));
}

TEST_F(DatabaseErrorTest, EachMisuseHasItsCode) {
  make_data_file("A.DAT", "a");
  make_index("A.K1", 1);
  std::string record = record_of('x');
  using Call = std::function<void(DataFile&, IndexFile&)>;
  // A.DAT has slots 0 and 1, so 2 lies past its end and -1 before its start. The call that expects
  // FileNotOpen uses an index that was never opened. Key length 6 asks for pages of 5 + 36 x 15 =
  // 545 bytes, while A.K1, made for length 5, has pages of 509.
  const std::pair<IoResult, Call> cases[] = {
      {IoResult::StatusRecordAltered, [&](auto& f, auto&) { write_record_retry(f, 0, record); }},
      {IoResult::StatusRecordAltered, [](auto& f, auto&) { delete_record_retry(f, 0); }},
      {IoResult::ReadError, [&](auto& f, auto&) { read_record_retry(f, 2, record); }},
      {IoResult::WriteError, [&](auto& f, auto&) { write_record_retry(f, -1, record); }},
      {IoResult::FileNotOpen, [](auto&, auto& i) { add_key_retry(i, 1, "A"); }},
      {IoResult::PathNotFound,
       [](auto&, auto& i) { create_index_file_retry(i, "NO\\B.K1", 5, Duplicates::Refused); }},
      {IoResult::PageSizeDiffers,
       [](auto&, auto& i) {
         static_cast<void>(open_index_file_retry(i, "A.K1", 6, Duplicates::Refused));
       }},
  };
  for (const auto& misuse : cases) {
    // Each case starts from fresh program state, while the two files made above stay on disk and
    // are opened again.
    platform::forget_program_state();
    expect_fatal(misuse.first, [&] {
      DataFile file;
      IndexFile index;
      ASSERT_TRUE(open_data_file_retry(file, "A.DAT", kRecordLength));
      misuse.second(file, index);
    });
  }
  EXPECT_EQ(io_result_text(IoResult{7}), "UnRecognized");
}

TEST_F(DatabaseErrorTest, TheHookRunsOnceAndClosesWhatItCan) {
  DataFile failing;
  DataFile sound;
  ASSERT_TRUE(create_data_file_retry(failing, "A.DAT", kRecordLength));
  ASSERT_TRUE(create_data_file_retry(sound, "B.DAT", kRecordLength));
  // This record is still in memory when the error comes, so B.DAT on disk is only its 24-byte
  // status record.
  add_record_retry(sound, record_of('b'));
  int calls = 0;
  engine().fatal_error_hook = [&] {
    ++calls;
    // The first write in the hook fails, an error on top of the one being handled. It must neither
    // start the hook again nor keep the second file from being closed.
    const test::FileFaults disk(test::Fault::Failure, 1);
    close_data_file_retry(failing);
    EXPECT_TRUE(disk.struck());
    close_data_file_retry(sound);
  };

  expect_fatal(IoResult::StatusRecordAltered, [&] { delete_record_retry(failing, 0); });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sound.is_open());
  // Once a write has failed, nothing more reaches the disk: the other file stays as it was.
  EXPECT_EQ(scratch.read("B.DAT").size(), kRecordLength);
}

TEST_F(DatabaseErrorTest, WithoutATerminalOrALogTheReasonIsStillTheError) {
  // Makes a directory with the log's name, so the log cannot be opened as a file.
  scratch.write("KVIOERR.OR/in the way", "");
  install_database_screens(read_key);
  hang_up();
  const platform::ProgramEnd end = platform::run_to_end([] {
    DataFile file;
    ASSERT_TRUE(create_data_file_retry(file, "A.DAT", kRecordLength));
    delete_record_retry(file, 0);
  });
  EXPECT_THAT(end.reason, HasSubstr("Illegal attempt to alter STATUS record"));
}

void use_every_kind_of_write() {
  DataFile file;
  IndexFile index;
  if (!create_data_file_retry(file, "A.DAT", kRecordLength)) return;
  create_index_file_retry(index, "A.K1", 41, Duplicates::Refused);
  for (const char letter : {'a', 'b'}) add_record_retry(file, record_of(letter));
  write_record_retry(file, 2, record_of('c'));
  delete_record_retry(file, 1);
  flush_data_file_retry(file);
  // A page holds 36 keys, so 200 of them force splits and fill several pages.
  for (int i = 0; i < 200; ++i) add_key_retry(index, 1, test::numbered_key(i));
  flush_index_file_retry(index);
  for (RecordNumber i = 0, record = 0; i < 40; ++i) {
    // Keys are unique in this index, so the key alone names the entry and a record of 0 will do
    // for the first call.
    delete_key_retry(index, record, test::numbered_key(i));
  }
  // Takes the slot freed by deleting record 1, so that writing into a reused slot is covered too.
  add_record_retry(file, record_of('d'));
  close_index_file_retry(index);
  close_data_file_retry(file);
}

TEST_F(DatabaseErrorTest, AFailedOrShortWriteAtAnyPointIsFatal) {
  for (const test::Fault fault : {test::Fault::Failure, test::Fault::CutShort}) {
    for (const std::size_t buffer_size : {0, 16 << 10, 256 << 10}) {
      // Strikes the first write, then the second and so on, until a run makes fewer than `nth`
      // writes. Nothing is struck in that run, so it must end normally, and it ends the loop.
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE("buffer " + std::to_string(buffer_size) + ", write " + std::to_string(nth));
        platform::forget_program_state();
        // A log or data file left by an earlier round could otherwise pass for this round's.
        for (const char* name : {"A.DAT", "A.K1", "KVIOERR.OR"}) remove(scratch.home() / name);
        platform::set_file_buffer_size(buffer_size);
        const test::FileFaults disk(fault, nth);
        std::optional<IoResult> shown;
        engine().show_fatal_error = [&](IoResult code) { shown = code; };
        const platform::ProgramEnd end = platform::run_to_end(use_every_kind_of_write);
        if (!disk.struck()) {
          // Stopping at 5 or later means that at least four different writes were struck.
          EXPECT_GT(nth, 4);
          EXPECT_EQ(end.status, 0);
          break;
        }
        ASSERT_NE(end.status, 0);
        ASSERT_THAT(scratch.read("KVIOERR.OR"), HasSubstr("Error 101 Disk write error"));
        ASSERT_EQ(shown, IoResult::WriteError);
        ASSERT_TRUE(!scratch.exists("A.DAT") || scratch.read("A.DAT").size() >= kRecordLength)
            << "a file without its STATUS record can never be opened again";
      }
    }
  }
}

TEST_F(DatabaseErrorTest, TheHandleDiagnosticClosesAndReports) {
  DataFile file;
  ASSERT_TRUE(create_data_file_retry(file, "A.DAT", kRecordLength));
  show_handle_status(file);
  type(" ");
  show_handle_status(file);
  // The first call has closed the file, so the second reports an error number. Both texts land on
  // the same screen row.
  EXPECT_EQ(test::screen().line(1), "Handle = 21   Errno = 0Handle = 21   Errno = 6");
}

}  // namespace
