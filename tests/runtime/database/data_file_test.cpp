/*
 * Runs the engine's calls on small data files and compares the bytes left on disk with images
 * built by status_record, free_record and record_of. Slot 0 of a file holds its status record and
 * data records start at slot 1, so the slot count is one more than the number of records. Changes
 * may stay in memory for a while, so a file is closed, flushed or set to flush at each change
 * before its changed bytes are compared.
 */
#include <csignal>

#include "tests/support/database_fixture.h"
#include "tests/support/file_faults.h"

namespace {

using namespace runtime;
using test::kRecordLength;
using test::record_of;

// Builds slot 0: the first free slot at byte 0, the number of deleted records at 4, the slot count
// at 12 and the record length at 16, 24 bytes in all. The slot count includes slot 0, so three
// records give 4.
std::string status_record(int first_free, int deleted, int count) {
  return ByteWriter().i32(first_free).i32(deleted).i32(0).i32(count).i32(24).zeros(4).written();
}

std::string free_record(int next) { return ByteWriter().i32(next).zeros(20).written(); }

class DataFileTest : public test::DatabaseTest {
 protected:
  void open() { ASSERT_TRUE(open_data_file_retry(file, "A.DAT", kRecordLength)); }

  DataFile file;
};

TEST_F(DataFileTest, DeletedRecordsAreChainedAndReusedNewestFirst) {
  make_data_file("A.DAT", "abc");
  open();
  delete_record_retry(file, 1);
  delete_record_retry(file, 3);
  delete_record_retry(file, 1);  // again, which changes nothing
  // Four slots less the status record and two deleted ones.
  EXPECT_EQ(used_record_count_retry(file), 1);
  close_data_file_retry(file);
  // Record 3 was deleted last, so it is the head and links to 1, whose -1 ends the chain.
  EXPECT_EQ(scratch.read("A.DAT"),
            status_record(3, 2, 4) + free_record(-1) + record_of('b') + free_record(1));

  open();
  EXPECT_EQ(add_record_retry(file, record_of('x')), 3);
  EXPECT_EQ(add_record_retry(file, record_of('y')), 1);
  // Both free slots are taken by now, so this record is appended.
  EXPECT_EQ(add_record_retry(file, record_of('z')), 4);
  write_record_retry(file, 2, record_of('w'));
  std::string read(kRecordLength, ' ');
  read_record_retry(file, 3, read);
  EXPECT_EQ(read, record_of('x'));
  EXPECT_EQ(file_slot_count_retry(file), 5);
  close_data_file_retry(file);
  EXPECT_EQ(scratch.read("A.DAT"), status_record(-1, 0, 5) + record_of('y') + record_of('w') +
                                       record_of('x') + record_of('z'));
}

TEST_F(DataFileTest, AFreeChainThatIsOutOfDateOverwritesNothing) {
  const std::string memo = ByteWriter().i32(kMemoRecord).zeros(20).written();
  const std::string records = record_of('a') + memo + free_record(77) + free_record(4);
  // A live record, a memo block, a link out of the file, a loop, record 0, and no record at all.
  for (const int head : {1, 2, 3, 4, 0, 5, -9}) {
    SCOPED_TRACE(head);
    scratch.write("A.DAT", status_record(head, 2, 5) + records);
    open();
    // Slots 0 to 4 exist, so 5 is the first one past the end. The whole chain is given up, its
    // deleted count included, even where the head itself is marked free, as 3 and 4 are.
    EXPECT_EQ(add_record_retry(file, record_of('x')), 5);
    EXPECT_EQ(add_record_retry(file, record_of('y')), 6);
    close_data_file_retry(file);
    EXPECT_EQ(scratch.read("A.DAT"),
              status_record(-1, 0, 7) + records + record_of('x') + record_of('y'));
  }
}

TEST_F(DataFileTest, ARecordDeletedUnderAHeadThatIsOutOfDateIsStillMarkedDeleted) {
  for (const int head : {0, 1, kMemoRecord}) {
    scratch.write("A.DAT", status_record(head, 3, 2) + record_of('a'));
    open();
    delete_record_retry(file, 1);
    close_data_file_retry(file);
    // The old count of 3 goes with the old head, and the chain starts again with record 1 alone.
    EXPECT_EQ(scratch.read("A.DAT"), status_record(1, 1, 2) + free_record(-1)) << head;
  }
}

TEST_F(DataFileTest, APartialLastRecordIsOverwritten) {
  scratch.write("A.DAT", status_record(-1, 0, 2) + record_of('a') + "half");
  open();
  // Slot 2 starts at byte 48, just where the four stray bytes lie.
  EXPECT_EQ(add_record_retry(file, record_of('b')), 2);
}

TEST_F(DataFileTest, OpeningTellsAMissingFileFromOneInUse) {
  EXPECT_TRUE(is_missing(open_data_file_retry(file, "A.DAT", kRecordLength)));
  EXPECT_FALSE(engine().ok);
  EXPECT_FALSE(engine().latched);
  EXPECT_EQ(engine().result, IoResult::FileNotFound);
  EXPECT_FALSE(create_data_file_retry(file, "NOWHERE\\A.DAT", kRecordLength));
  // The missing directory shows in the return value alone, and the result left by the open above
  // is cleared.
  EXPECT_EQ(engine().result, IoResult::None);

  make_data_file("A.DAT", "a");
  const std::string before = scratch.read("A.DAT");
  EXPECT_FALSE(create_data_file_retry(file, "A.DAT", kRecordLength, Existing::Keep));
  open();
  DataFile second;
  const platform::Status refused = open_data_file_retry(second, "A.DAT", kRecordLength);
  EXPECT_TRUE(refused.in_use && !is_missing(refused));
  // A create that may replace the file must still leave it alone while `file` has it open.
  EXPECT_FALSE(create_data_file_retry(second, "A.DAT", kRecordLength));
  EXPECT_EQ(scratch.read("A.DAT"), before);
  EXPECT_FALSE(scratch.exists("KVIOERR.OR"));

  erase_data_file_retry(file);
  EXPECT_FALSE(scratch.exists("A.DAT"));
}

TEST_F(DataFileTest, LengthsAreBroughtIntoTheLimits) {
  for (const auto& [asked, made] : {std::pair{5, 20}, {5000, 1024}}) {
    ASSERT_TRUE(create_data_file_retry(file, "A.DAT", asked));
    close_data_file_retry(file);
    // A new file is nothing but its status record, so its size is the record length that was
    // chosen.
    EXPECT_EQ(std::ssize(scratch.read("A.DAT")), made);
  }
  IndexFile index;
  create_index_file_retry(index, "A.K1", 60, Duplicates::Refused);
  close_index_file_retry(index);
  // A page is 5 bytes and 36 items of the key length plus 9, so 1805 = 5 + 36 x 50 means a key
  // length of 41.
  EXPECT_EQ(number_at("A.K1", 16), 1805);
}

TEST_F(DataFileTest, FixModeReplacesTheStoredRecordLength) {
  make_data_file("A.DAT", "abcd");
  engine().fix_mode = true;
  // Outside fix mode, a length other than the stored 24 is a fatal error.
  ASSERT_TRUE(open_data_file_retry(file, "A.DAT", 40));
  close_data_file_retry(file);
  EXPECT_EQ(number_at("A.DAT", 16), 40);
}

TEST_F(DataFileTest, WhatWasFlushedSurvivesAKill) {
  make_data_file("A.DAT", "ab");
  // 36 keys fill the only page, so the key added below has to split it.
  make_index("A.K1", 36);
  IndexFile index;
  const auto open_both = [&] {
    open();
    ASSERT_TRUE(open_index_file_retry(index, "A.K1", 5, Duplicates::Refused));
  };
  const auto flush_both = [&] {
    flush_data_file_retry(file);
    flush_index_file_retry(index);
  };
  EXPECT_EQ(test::run_in_child([&] {
              open_both();
              delete_record_retry(file, 1);
              add_key_retry(index, 37, "NEW");  // splits the root
              flush_both();
              // SIGKILL cannot be caught, so nothing is closed and no destructor runs; only
              // flushed data is there afterwards.
              return raise(SIGKILL);
            }),
            test::kKilled);

  const test::FileFaults disk;
  open_both();
  EXPECT_EQ(file.status.first_free, 1);
  RecordNumber record = 0;
  std::string key = "NEW";
  EXPECT_TRUE(find_key_exact_retry(index, record, key));
  flush_both();
  EXPECT_EQ(disk.changes(), 0) << "flushing files that have not changed writes nothing";
  EXPECT_TRUE(previous_key_retry(index, record, key));
  EXPECT_EQ(record, 36);
}

TEST_F(DataFileTest, TheFlushSettingsCommitEachChange) {
  engine().flush_after_record_change = engine().flush_after_key_change = true;
  ASSERT_TRUE(create_data_file_retry(file, "A.DAT", kRecordLength));
  add_record_retry(file, record_of('a'));
  // The file is still open, so these bytes can only have come from the flush that follows the add.
  EXPECT_EQ(scratch.read("A.DAT"), status_record(-1, 0, 2) + record_of('a'));

  IndexFile index;
  create_index_file_retry(index, "A.K1", 5, Duplicates::Refused);
  add_key_retry(index, 1, "A");
  EXPECT_EQ(number_at("A.K1", 8), 1);
}

}  // namespace
