/*
 * Checks the utility library's database engine through the files it writes, the order of its keys
 * and its fatal error report. `SetUp` starts this engine for each test, and `records_in_order`
 * walks the index A.K1 that the test has just built. One test then switches to the other library's
 * engine to compare the two.
 */
#include "utility_runtime/database.h"

#include <vector>

#include "runtime/input/keyboard.h"
#include "tests/support/database_fixture.h"
#include "utility_runtime/start_up.h"

namespace {

using namespace runtime;
using namespace std::string_literals;

class UtilityDatabaseTest : public test::DatabaseTest {
 protected:
  void SetUp() override { utility_runtime::init_isam_engine(); }

  static std::vector<RecordNumber> records_in_order(std::size_t key_length, Duplicates duplicates) {
    IndexFile index;
    EXPECT_TRUE(open_index_file_retry(index, "A.K1", key_length, duplicates));
    std::vector<RecordNumber> records;
    RecordNumber record = 0;
    // `next_key_retry` fills both `record` and `key` and returns false after the last key, which
    // ends the walk.
    for (std::string key; next_key_retry(index, record, key);) records.push_back(record);
    return records;
  }
};

TEST_F(UtilityDatabaseTest, RecordsHoldUpTo4096Bytes) {
  DataFile file;
  // 5000 bytes are asked for but records are cut to 4096. The first record therefore starts at
  // byte 4096, behind record 0, and is 4 + 4092 bytes long.
  ASSERT_TRUE(create_data_file_retry(file, "A.DAT", 5000));
  const std::string record = std::string(4, '\0') + std::string(4092, 'x');
  add_record_retry(file, record);
  close_data_file_retry(file);
  EXPECT_EQ(scratch.read("A.DAT").substr(4096), record);
}

TEST_F(UtilityDatabaseTest, KeysAreCountedAndEqualOnesInUnsignedRecordOrder) {
  IndexFile index;
  create_index_file_retry(index, "A.K1", 4, Duplicates::Allowed);
  // As an unsigned number -1 is the largest, so the equal keys come out as 3, 7, -1.
  for (const RecordNumber record : {7, -1, 3}) add_key_retry(index, record, "ABC");
  // The zero is part of a counted key and does not end it, so this key sorts after the three plain
  // ABC keys. The `s` suffix keeps the zero in the literal.
  add_key_retry(index, 1, "ABC\0E"s);
  add_key_retry(index, 2, "B");
  close_index_file_retry(index);
  EXPECT_EQ(scratch.read("A.K1").substr(473 + 13, 4), "\3ABC");
  EXPECT_EQ(records_in_order(4, Duplicates::Allowed), (std::vector{3, 7, -1, 1, 2}));
}

TEST_F(UtilityDatabaseTest, ZeroTerminatedIndexesPassBetweenTheLibraries) {
  engine().key_form = KeyForm::ZeroTerminated;
  make_index("A.K1", 1000);
  const std::string utility_index = scratch.read("A.K1");
  EXPECT_EQ(records_in_order(5, Duplicates::Refused).size(), 1000U);

  platform::forget_program_state();
  // This is the engine from `runtime`, not the one `SetUp` started; both must write the same
  // bytes.
  init_isam_engine();
  make_index("A.K1", 1000);
  EXPECT_TRUE(scratch.read("A.K1") == utility_index);
}

TEST_F(UtilityDatabaseTest, AFatalErrorHasItsOwnWordsAndWaitsForARealKey) {
  make_data_file("CUST.DAT", "a");
  set_clock({.year = 1995, .month = 3, .day = 2, .hour = 9, .minute = 5, .second = 7});
  test::Screenshot fatal;
  capture(fatal).type(" ");
  platform::run_to_end([] {
    utility_runtime::start_utility_library();
    // This hook would answer at once, yet the error must ignore it and wait for the space typed
    // above.
    input_hooks().read_key = [] { return Key::Enter; };
    DataFile file;
    ASSERT_TRUE(open_data_file_retry(file, "CUST.DAT", test::kRecordLength));
    std::string record(test::kRecordLength, ' ');
    // The file has no record 12, so the read fails with error 100 and ends the program.
    read_record_retry(file, 12, record);
  });

  EXPECT_EQ(fatal.line(1), "Database I/O Fatal Error generated at   : 100");
  EXPECT_EQ(scratch.read("KVIOERR.OR"),
            "Database I/O Fatal Error generated at  9:5:7 3/2/1995\r\n\r\n"
            "ERROR 100 Disk read error\r\n\r\nFile : CUST.DAT\r\nRecord : 12\r\n");
  EXPECT_EQ(io_result_text(IoResult::AccessDenied), "ACCESS DENIED");
  EXPECT_EQ(io_result_text(IoResult{7}), "ERROR UNRECOGNIZED ??");
}

}  // namespace
