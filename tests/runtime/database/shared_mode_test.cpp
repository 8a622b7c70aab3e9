/*
 * Checks how two processes work on one data file and its index in shared mode. The test process
 * keeps `here` open, and a child process opens the same files as `there`, so their locks and
 * changes meet in the files. What a child stores in captured variables is lost with it, so its
 * results are checked inside the child or read back from the files afterwards.
 */
#include "runtime/dialogs/database_screens.h"
#include "runtime/input/keyboard.h"
#include "tests/support/database_fixture.h"
#include "tests/support/file_faults.h"

namespace {

using namespace runtime;
using test::kRecordLength;
using test::record_of;

constexpr std::string_view kQuestion =
    "Unexpected Locked Index ?? 'R'etry or 'A'bort Program [R/A] :";

/// This process is one station, and each `as_other_station` is another.
class SharedModeTest : public test::DatabaseTest {
 protected:
  struct Station {
    DataFile file;
    IndexFile index;

    void open() {
      ASSERT_TRUE(open_data_file_retry(file, "A.DAT", kRecordLength));
      ASSERT_TRUE(open_index_file_retry(index, "A.K1", 5, Duplicates::Refused));
    }
  };

  void SetUp() override {
    make_data_file("A.DAT", "abc");
    make_index("A.K1", 3);
    // Shared mode is set before the first open, and the children started later inherit it for
    // theirs.
    engine().shared_mode = true;
    here.open();
  }

  /// It ends without closing its files.
  static void as_other_station(const std::function<void(Station&)>& work) {
    EXPECT_EQ(test::run_in_child([&] {
                Station there;
                there.open();
                work(there);
                return 0;
              }),
              0);
  }

  Station here;
  RecordNumber number = 0;
  std::string key;
  // The filler '?' differs from the stored letters a to d, so a record written by mistake shows up
  // when read back.
  std::string record = record_of('?');
};

TEST_F(SharedModeTest, EachCallSeesWhatAnotherStationDid) {
  // The index is read before the other station changes it, so the walk below fails if it relies on
  // what was read here.
  EXPECT_TRUE(previous_key_retry(here.index, number, key));
  as_other_station([](Station& there) {
    EXPECT_EQ(add_record_retry(there.file, record_of('d')), 4);
    delete_record_retry(there.file, 2);
    for (int i = 4; i <= 200; ++i) add_key_retry(there.index, i, test::numbered_key(i));
  });

  // Three records plus one added less one deleted leave 3. The next add takes the freed number 2,
  // and the one after it extends the file to 5.
  EXPECT_EQ(used_record_count_retry(here.file), 3);
  EXPECT_EQ(add_record_retry(here.file, record), 2);
  EXPECT_EQ(add_record_retry(here.file, record), 5);
  reset_index_position(here.index);
  int keys = 0;
  while (next_key_retry(here.index, number, key)) EXPECT_EQ(number, ++keys);
  EXPECT_EQ(keys, 200);
}

TEST_F(SharedModeTest, ALockedRecordIsReadAroundTheLock) {
  ASSERT_TRUE(lock_record(here.file, 2, Locking::Lock));
  as_other_station([&](Station& there) {
    EXPECT_TRUE(lock_record(there.file, 2, Locking::Lock).in_use);
    EXPECT_TRUE(lock_record(there.file, 3, Locking::Lock));
    read_record_retry(there.file, 2, record);
    EXPECT_EQ(record, ByteWriter().i32(-100).bytes(std::string(20, 'b')).written());
    EXPECT_TRUE(engine().read_around_lock);
    EXPECT_EQ(engine().result, IoResult::None);
    read_record_retry(there.file, 1, record);
    EXPECT_FALSE(engine().read_around_lock);
    // Record 1 is not locked, yet this call also gives -100 in the first four bytes, ahead of the
    // twenty data bytes.
    read_record_around_lock_retry(there.file, 1, record);
    EXPECT_EQ(record, ByteWriter().i32(-100).bytes(std::string(20, 'a')).written());
  });
  EXPECT_FALSE(scratch.exists("KVIOERR.OR"));

  ASSERT_TRUE(lock_record(here.file, 2, Locking::Unlock));
  as_other_station([](Station& there) { EXPECT_TRUE(lock_record(there.file, 2, Locking::Lock)); });
}

TEST_F(SharedModeTest, ARecordCallReturnsWithTheConflictLatched) {
  as_other_station([&](Station& there) {
    ASSERT_TRUE(lock_status_record(here.file, Locking::Lock));
    EXPECT_EQ(add_record_retry(there.file, record), 0);
    EXPECT_EQ(engine().result, IoResult::ReadError);
    ASSERT_TRUE(lock_status_record(here.file, Locking::Unlock));

    // The lock is already gone, so it is the latched error alone that stops this write.
    write_record_retry(there.file, 1, record);
    EXPECT_TRUE(engine().latched);
    EXPECT_TRUE(next_key_retry(there.index, number, key)) << "a call on a key clears the latch";
    EXPECT_EQ(add_record_retry(there.file, record), 4);
  });
  read_record_retry(here.file, 1, record);
  EXPECT_EQ(record, record_of('a')) << "nothing is written while the error is latched";
}

TEST_F(SharedModeTest, ALockedIndexBringsTheQuestion) {
  as_other_station([&](Station& there) {
    install_database_screens(read_key);
    EXPECT_TRUE(next_key_retry(there.index, number, key));
    // The child shares this open file with its parent, so it can work the parent's lock.
    ASSERT_TRUE(lock_status_record(here.index, Locking::Lock));
    expect_text(kQuestion).type("xr").expect_text(kQuestion);
    // The unlock has to run from the script, because the call below does not return while the lock
    // is held: "x" is ignored and the first "r" meets the lock again.
    then([&] { EXPECT_TRUE(lock_status_record(here.index, Locking::Unlock)); }).type("R");
    EXPECT_TRUE(next_key_retry(there.index, number, key));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(test::screen().line(1), "");

    ASSERT_TRUE(lock_status_record(here.index, Locking::Lock));
    type("a").expect_text("Fatal Error generated at  100").type(" ");
    // Abort ends the program, so the call runs inside run_to_end, which lets the child go on to
    // check the script.
    EXPECT_NE(platform::run_to_end([&] { add_key_retry(there.index, 9, "Z"); }).status, 0);
    EXPECT_TRUE(script_finished());
  });
}

}  // namespace
