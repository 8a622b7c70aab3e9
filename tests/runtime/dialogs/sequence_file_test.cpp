/*
 * Checks the counter that next_sequence_number keeps in a file: how it starts, how it goes on, and
 * when it gives no number. The fixture replaces sleeping by the release of a file handle, so a
 * wait for another program ends at once.
 */
#include "runtime/dialogs/sequence_file.h"

#include <gtest/gtest.h>

#include "platform/file.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_console.h"

namespace {

using namespace runtime;
using namespace std::string_literals;

class SequenceFile : public test::ConsoleTest {
 protected:
  /// The other program lets go of the file once it has been waited for.
  void sleep(int /*milliseconds*/) override { held_elsewhere = {}; }

  platform::File held_elsewhere;
};

TEST_F(SequenceFile, CountsOnFromTheFirstNumber) {
  EXPECT_EQ(*next_sequence_number("SEQ", 41), 41);
  EXPECT_EQ(*next_sequence_number("SEQ", 1), 42);
  // The s suffix keeps the zero bytes; a plain C string would end at the first one.
  EXPECT_EQ(scratch.read("SEQ"), "\0\0\x28\x42"s);

  // Two bytes are too short for a stored number, so counting starts again at the number passed in.
  scratch.write("SEQ", "ab");
  EXPECT_EQ(*next_sequence_number("SEQ", 7), 7);
}

TEST_F(SequenceFile, WaitsForAnotherProgram) {
  held_elsewhere = std::move(*platform::File::create("SEQ"));
  EXPECT_EQ(*next_sequence_number("SEQ", 1), 1);
  // Only sleep() closes this handle, so a closed one proves that the call did wait.
  EXPECT_FALSE(held_elsewhere.is_open());
}

TEST_F(SequenceFile, HandsOutNoNumberThatItCannotStore) {
  EXPECT_FALSE(next_sequence_number("NOWHERE\\SEQ", 1));
  const test::FileFaults faults(test::Fault::DiskFull, 1);
  EXPECT_FALSE(next_sequence_number("SEQ", 1));
}

}  // namespace
