/*
 * Checks that buffered reads join blocks, stop at the end of the file and report the reader's
 * position, not the file's.
 */
#include "utility_runtime/read_ahead.h"

#include <gtest/gtest.h>

#include "tests/support/scratch.h"

namespace {

using namespace utility_runtime;

TEST(ReadAhead, DeliversAcrossBlocksAndKnowsWhereItStands) {
  const test::Scratch scratch;
  scratch.write("LONG.BIN", std::string(2046, '.') + "ABCDEF");
  auto file = platform::File::open("LONG.BIN", platform::Access::Read);
  ReadAhead reader{*file};

  EXPECT_EQ(buffered_read(reader, 2045).size(), 2045);
  // The file has 2052 bytes. One dot is left after 2045, so these five end at 2050, and the last
  // read gets 2 of the 9 bytes it asks for.
  EXPECT_EQ(buffered_read(reader, 5), ".ABCD");
  EXPECT_EQ(buffered_tell(reader), 2050);
  EXPECT_FALSE(buffered_eof(reader));
  EXPECT_EQ(buffered_read(reader, 9), "EF");
  EXPECT_TRUE(buffered_eof(reader));
}

}  // namespace
