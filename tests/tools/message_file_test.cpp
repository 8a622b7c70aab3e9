/*
 * Checks the compiled message file byte by byte, and that a repeated number or an overlong text is
 * refused.
 */
#include <gtest/gtest.h>

#include "runtime/text/bytes.h"
#include "tools/compiler.h"

namespace {

std::string compile(const std::string& source) { return tools::compile("KVERROR.FIL.txt", source); }

TEST(MessageSource, EachMessageLandsInTheRecordOfItsNumber) {
  const std::string longest(80, 'x');
  runtime::ByteWriter expected;
  // A record is a length byte and 80 bytes padded with zeros; the unused number 2 still takes its
  // 81 bytes.
  expected.u8(3).bytes("\x84 ~").zeros(77).zeros(81).u8(80).bytes(longest);
  EXPECT_EQ(compile("message 1 \"ä ~\"\nmessage 3 \"" + longest + "\"\n"), expected.written());
}

TEST(MessageSource, ARepeatedNumberAndALongTextAreRefused) {
  EXPECT_THROW(compile("message 2 \"a\"\nmessage 2 \"b\"\n"), tools::SourceError);
  EXPECT_THROW(compile("message 1 \"" + std::string(81, 'x') + "\"\n"), tools::SourceError);
}

}  // namespace
