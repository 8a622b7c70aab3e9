/*
 * Checks how numbered messages are read from KVERROR.FIL and how arguments replace their ~ marks.
 * `deliver` writes the file, points KVPATH at it and only then loads it; messages are numbered
 * from 1 in the order given.
 */
#include "utility_runtime/message_file.h"

#include <gtest/gtest.h>

#include "platform/state.h"
#include "runtime/text/bytes.h"
#include "tests/support/scratch.h"

namespace {

using namespace utility_runtime;

struct MessageFile : testing::Test {
  void deliver(std::initializer_list<std::string> messages) {
    runtime::ByteWriter file;
    for (const std::string& message : messages) file.counted_text(message, 81);
    scratch.write("lib/KVERROR.FIL", file.written());
    scratch.set_variable("KVPATH", scratch.home() / "lib");
    init_error_message_file();
  }

  test::Scratch scratch;
};

TEST_F(MessageFile, ArgumentsTakeThePlaceOfTheMarks) {
  const std::string dots(77, '.');
  deliver({"Plain", "[~] [~]", dots + "~"});
  EXPECT_EQ(error_message_text(1, "a"), "Plain");
  // Arguments are trimmed, an empty one still uses up its mark, and one without a mark is ignored.
  EXPECT_EQ(error_message_text(2, "  a b ", "", "c"), "[a b] []");
  // A mark inside an argument counts too: "[<~>] [~]" becomes "[<b>] [~]" and then "[<b>] [c]".
  EXPECT_EQ(error_message_text(2, "<~>", "b", "c"), "[<b>] [c]");
  // The result ends at 80 characters: 77 dots and 3 digits.
  EXPECT_EQ(error_message_text(3, "0123456789"), dots + "012");
}

TEST_F(MessageFile, AMissingMessageOrFileIsNamed) {
  init_error_message_file();
  EXPECT_EQ(error_message_text(7),
            "ERROR   7 WARNING -- No Message, [as unable to load KVERROR.FIL]");
  platform::forget_program_state();
  deliver({"One"});
  EXPECT_EQ(error_message_text(2),
            "ERROR   2 corresponding error message not found in KVERROR.FIL");
  EXPECT_EQ(error_message_text(0),
            "ERROR   0 corresponding error message not found in KVERROR.FIL");
}

}  // namespace
