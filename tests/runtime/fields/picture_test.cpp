/*
 * Checks how pictures are expanded, measured and applied to values, first as plain strings and
 * then on the screen and for output. Shared settings steer the results: the national separator,
 * the smallest repeat count and the switch for checking lengths. Tests that need another setting
 * change it before the call. Values are given without literals, which the picture supplies.
 */
#include "runtime/fields/picture.h"

#include <gtest/gtest.h>

#include "runtime/fields/field_view.h"
#include "runtime/fields/output_format.h"
#include "runtime/text/national.h"
#include "runtime/windows/window_text.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using enum FieldType;
using test::screen;
using PictureTest = test::ConsoleTest;

// Only placeholders count, 3 + 3 + 4; brackets, blank and hyphen do not. The check runs while
// compiling.
static_assert(placeholder_count("(3#) 3#-4#") == 10);

TEST_F(PictureTest, ExpandsRepeatCounts) {
  // A count at the end has nothing to repeat and is dropped, as are blanks there. Counts of 0 and
  // 256 spoil the picture, and 4294967297 must do so too, although it would wrap to 1 in 32 bits.
  // Counts that are good one by one but add up to more are cut at 255.
  const std::pair<std::string, std::string> cases[] = {
      {"3A2#", "AAA##"},
      {"X8", "X"},
      {"XX  ", "XX"},
      {"2-12 U", "--            U"},
      {"X0X", "BAD PIC"},
      {"256X", "BAD PIC"},
      {"4294967297X", "BAD PIC"},
      {"200X200X", std::string(255, 'X')},
  };
  for (const auto& [picture, expanded] : cases) EXPECT_EQ(expand_picture(picture), expanded);

  // With this profile a count of zero is legal and removes the placeholder.
  field_settings().profile.smallest_count = 0;
  EXPECT_EQ(expand_picture("X0#U"), "XU");
}

TEST_F(PictureTest, OnlyANumberStoresTheNationalSeparator) {
  country().decimal_separator = ',';
  // A number keeps the separator in its value, 3 + 1 + 2 = 6, while a text takes it as a literal.
  // With a comma as separator, the point is a literal for numbers too.
  EXPECT_EQ(picture_field_length("3#,2#", Number), 6);
  EXPECT_EQ(picture_field_length("3#,2#", Text), 5);
  EXPECT_EQ(picture_field_length("3#.2#", Number), 5);
  EXPECT_EQ(picture_decimals("###,##"), 2);
}

TEST_F(PictureTest, FormatsValues) {
  EXPECT_EQ(format_with_picture("0123456789", Text, "(3#) 3#-4#"), "(012) 345-6789");
  // The part from position 2 to 3 of the value keeps the literal between them.
  EXPECT_EQ(format_with_picture("1231", Text, "##/##", 2, 3), "2/3");
  EXPECT_EQ(format_with_picture("1", Text, "##/##"), "1 /  ");
  // A wholly blank text drops its literals, while a single digit is enough to keep the slash.
  EXPECT_EQ(format_with_picture("    ", Text, "##/##"), "     ");
  EXPECT_EQ(format_with_picture("  0.00", Number, "###.##"), "  0.00");
  EXPECT_EQ(format_with_picture("  0.00", Number, "ZZZ.ZZ"), "      ");
  EXPECT_EQ(bells(), 0);
  // A number has to fill its picture: three characters against six give the error text and a bell.
  EXPECT_EQ(format_with_picture("1.5", Number, "###.##"), "ERR");
  EXPECT_EQ(bells(), 1);
}

TEST_F(PictureTest, DisplaysPartsHidesSecretsAndKeepsDataFromActingAsEscapes) {
  constexpr Attribute kLoud = on(Yellow, Red);
  write_window_text("..........", kLoud, 1, 2, kWholeScreen);
  // Four positions are shown from the third on, hence CDEF.
  display_field("ABCDEFGH", {.row = 1, .picture = "8X", .width = 4}, 3);
  // Six blanks replace the dots, and kWindowAttribute takes over the colours already there.
  display_field("secret", {.column = 2, .row = 2, .picture = "6B", .attribute = kWindowAttribute});
  // The three middle bytes must take one cell each and leave the attribute alone, which is checked
  // at the "z" behind them.
  display_field("a\xFF\x01\x50z", {.row = 3, .picture = "5X", .attribute = kLoud});

  EXPECT_EQ(screen().picture({1, 1, 20, 3}), test::Picture({"CDEF", ".      ...", "a\u00A0☺Pz"}));
  EXPECT_EQ(screen().attribute(1, 1), on(Black, LightGrey));
  EXPECT_EQ(screen().attribute(2, 2), kLoud);
  EXPECT_EQ(screen().attribute(5, 3), kLoud);
}

TEST_F(PictureTest, TheCheckReportsAValueOfTheWrongLength) {
  field_settings().check_pictures = true;
  EXPECT_EQ(format_with_picture("1231", Text, "##/##"), "12/31");
  EXPECT_FALSE(field_settings().mismatch);

  EXPECT_EQ(format_with_picture("123", Text, "##/##"), "");
  EXPECT_TRUE(field_settings().mismatch);
  // The message is gone again when the call returns, so it is looked for among what was shown
  // earlier.
  EXPECT_TRUE(was_shown("Field / Picture MISMATCH.  Field Len =3Picture Indicates Len =4"));
  EXPECT_TRUE(was_shown(R"("123","##/##")"));
  EXPECT_EQ(screen().line(1), "");
}

TEST_F(PictureTest, FormatsForOutput) {
  using enum Alignment;
  // The "<" drops leading blanks before the literals go in. The dollar sign moves up to the first
  // digit, and stars fill the unused places, comma included or not. A "-" in the picture marks
  // negative numbers only, a "+" both kinds. A value too long for its picture comes out unchanged.
  const struct {
    const char *value, *picture;
    int width;
    Alignment alignment;
    const char* result;
  } cases[] = {
      {"abcdef", "", 4, Left, "abcd"},
      {"  1231", "<XX/XX", 7, Right, "  12/31"},
      {"ab", "4X>", 8, Centre, "  ab"},
      {"=", "X", 5, Fill, "====="},
      {"1234.50", "#,###.##", 0, AsIs, "1,234.50"},
      {"  34.50", "$#,###.##", 0, AsIs, "   $34.50"},
      {"  34.50", "*,***.##", 0, AsIs, "*,*34.50"},
      {"  -7", "4@-", 0, AsIs, "-0007"},
      {"  -7", "4#-", 0, AsIs, "   -7"},
      {"   7", "4#-", 0, AsIs, "    7"},
      {"   7", "4#+", 0, AsIs, "   +7"},
      {"12345", "3#", 0, AsIs, "12345"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_for_output(c.value, c.picture, c.width, c.alignment), c.result) << c.picture;
  }
}

}  // namespace
}  // namespace runtime
