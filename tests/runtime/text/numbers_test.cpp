/*
 * Checks the conversions between numbers and fixed-width texts, including rounding, arithmetic on
 * texts and the decimal separator chosen by KVCOUNTRY. The expected texts include their blanks,
 * because width and number of decimals are part of the result.
 */
#include "runtime/text/numbers.h"

#include <gtest/gtest.h>

#include "platform/program.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "tests/support/scratch.h"

namespace {

using namespace runtime;

struct Numbers : testing::Test {
  test::Scratch scratch;
};

TEST_F(Numbers, AreRightJustifiedAndCutToTheirWidth) {
  EXPECT_EQ(long_to_text(-42, 5), "  -42");
  // A number too long for its width loses its last characters, not its first, so even 1e308 shows
  // as -100 in four places.
  EXPECT_EQ(long_to_text(12345, 3), "123");
  EXPECT_EQ(real_to_text(2.678, 6, 2), "  2.68");
  EXPECT_EQ(real_to_text(-0.001, 5, 2), " 0.00");
  EXPECT_EQ(real_to_text(-1e308, 4, 999), "-100");
  EXPECT_EQ(hex_text(-26, 6), "  $-1A");
  EXPECT_EQ(hex_text_unpadded(-32768), "$-8000");
}

TEST_F(Numbers, RoundHalvesAwayFromZeroAsTheyAreWritten) {
  // Rounding works on the decimal digits as written. The double nearest to 2.675 lies just below
  // it, so rounding the binary value would give 2.67. A result of zero loses its minus sign.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.5, 0, "3"},      {-2.5, 0, "-3"},     {0.5, 0, "1"},       {0.125, 2, "0.13"},
      {2.675, 2, "2.68"}, {1.005, 2, "1.01"},  {9.995, 2, "10.00"}, {99.96, 1, "100.0"},
      {2.449, 1, "2.4"},  {-0.004, 2, "0.00"}, {1e-7, 2, "0.00"},   {7, 2, "7.00"},
  };
  for (const auto& [value, decimals, text] : cases) {
    EXPECT_EQ(trim(real_to_text(value, 8, decimals)), text) << value;
  }
  // Twenty digits are more than a double can hold, so this passes only if the text itself is
  // rounded.
  EXPECT_EQ(round_decimal_text("-0012345678901234567.895", 2), "-12345678901234567.90");
  EXPECT_EQ(round_decimal_text(".5", 0), "1");
}

TEST_F(Numbers, AreReadFromTheStartOfAText) {
  // The integer reader stops at a blank or an E, while the real reader skips the blank and takes
  // the exponent. An integer that is too large stops at the highest 32-bit value.
  const struct {
    const char* text;
    std::int32_t integer;
    double real;
  } cases[] = {
      {"  -12X", -12, -12}, {"+7.5", 7, 7.5}, {"1 2", 1, 12},
      {"-.5", 0, -0.5},     {"2E2", 2, 200},  {"", 0, 0},
      {"--3", 0, 0},        {"inf", 0, 0},    {"99999999999999999999", 2147483647, 1e20},
  };
  for (const auto& [text, integer, real] : cases) {
    EXPECT_EQ(text_to_long(text), integer) << text;
    EXPECT_EQ(text_to_real(text), real) << text;
  }
}

TEST_F(Numbers, UseTheCountrysDecimalSeparator) {
  scratch.set_variable("KVCOUNTRY", "049");
  EXPECT_EQ(real_to_text(3.5, 6, 2), "  3,50");
  EXPECT_EQ(text_to_real("  3,50"), 3.5);
  // The value is taken from the nines that fit before the separator: 9999 - 12.5 = 9986.5.
  EXPECT_EQ(nines_complement("  12,50"), "9986,50");
  EXPECT_TRUE(charset_contains(numeric_characters(), ','));
  EXPECT_FALSE(charset_contains(numeric_characters(), '.'));
}

TEST_F(Numbers, AnUnknownCountryIsRefusedRatherThanGuessed) {
  scratch.set_variable("KVCOUNTRY", "49x");
  const platform::ProgramEnd end = platform::run_to_end([] { country(); });
  EXPECT_NE(end.status, 0);
  EXPECT_TRUE(end.reason.starts_with("KVCOUNTRY=49x")) << end.reason;
}

TEST_F(Numbers, ArithmeticKeepsTheFormOfTheFirstText) {
  // The first text sets width and decimals, so 999 * 20 = 19980 is cut to 199. Division by zero
  // and an unknown operator keep the value, though it is written anew: 07 becomes a blank and 7.
  EXPECT_EQ(numeric_text_arithmetic("        41", "1", '+'), "        42");
  EXPECT_EQ(numeric_text_arithmetic("  1.50", "2", '-'), " -0.50");
  EXPECT_EQ(numeric_text_arithmetic("999", "20", '*'), "199");
  EXPECT_EQ(numeric_text_arithmetic(" 1.0", "3", '/'), " 0.3");
  EXPECT_EQ(numeric_text_arithmetic(" 7", "0", '/'), " 7");
  EXPECT_EQ(numeric_text_arithmetic("07", "1", '?'), " 7");
  EXPECT_EQ(nines_complement("        42"), "9999999957");
  EXPECT_EQ(larger_long(-3, 2), 2);
  EXPECT_EQ(smaller_long(-3, 2), -3);
}

}  // namespace
