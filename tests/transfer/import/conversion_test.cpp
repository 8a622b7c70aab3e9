/*
 * Runs convert_import_field over tables of cases and compares both its result and the bytes it
 * leaves in the field. A case pairs a picture and a foreign text with the expected bytes, and
 * check takes the width of the field from those bytes. The conversion also depends on the global
 * runtime::country(), so tests that need another decimal separator or date order set it before
 * they call check.
 */
#include "transfer/import/conversion.h"

#include <gtest/gtest.h>

#include "runtime/text/national.h"
#include "tests/support/scratch.h"
#include "utility_runtime/text.h"

namespace transfer {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using enum ForeignDates;

constexpr bool kMismatch = false;

// The width of stored matters as much as its text, since it sets the size of the buffer handed to
// the conversion. A case that must be refused still lists what the field holds afterwards: zero
// for a number, blanks for a date.
struct Case {
  std::string_view picture;
  std::string_view foreign;
  std::string_view stored;  ///< as wide as the field
  bool fits = true;
};

class Conversion : public testing::Test {
 protected:
  Conversion() { utility_runtime::init_text_and_dates(); }

  static void check(FieldKind kind, std::initializer_list<Case> cases,
                    ForeignDates dates = MonthDayYear) {
    for (const Case& each : cases) {
      const FieldDefinition field{.kind = kind, .picture = std::string(each.picture)};
      // The buffer starts out full of question marks, so a byte that the conversion leaves
      // unwritten shows up as a difference, also when the text is refused.
      std::string stored(each.stored.size(), '?');
      EXPECT_EQ(convert_import_field(each.foreign, field, dates, stored), each.fits)
          << each.foreign;
      EXPECT_EQ(stored, each.stored) << each.foreign << " in " << each.picture;
    }
  }

  test::Scratch scratch;
};

// Short texts are filled with blanks and long ones cut: müller, with 0x81 as its second byte,
// loses its last two letters in 4U. In UU UU the picture counts up to its blank, so the d stays
// small. The zero byte in the last case becomes a blank; the sv suffix is what keeps the bytes
// behind it in the literal.
TEST_F(Conversion, TextsFollowTheCaseOfTheirPicture) {
  check(FieldKind::Text, {
                             {"12U", "smith jones", "SMITH JONES "},
                             {"U5L", "sMITH", "Smith "},
                             {"2X2UL", "aBcdEF", "aBCDeF"},
                             {"UU UU", "abcd", "ABcd"},
                             {"4U", "m\x81ller", "M\x81LL"},
                             {"4X", "a\0b"sv, "a b "},
                         });
}

// 5#.2# is eight places wide, and halves round away from zero, so -2.5 gives -3 in ###. The sign
// takes up a place: -1234.00 just fits, while -12345 does not. 99999.999 is refused because
// rounding makes it 100000.00. The number of twenty digits has more than a double can hold
// exactly, yet must come out unchanged.
TEST_F(Conversion, NumbersTakeTheShapeOfTheirPicture) {
  check(FieldKind::Number, {
                               {"5#.2#", " +12.5", "   12.50"},
                               {"5#.2#", "", "    0.00"},
                               {"5#.2#", "-0001234", "-1234.00"},
                               {"5#.2#", ".126", "    0.13"},
                               {"5#.2#", "0.125", "    0.13"},
                               {"###", "-2.5", " -3"},
                               {"5#.2#", "-0.0", "    0.00"},
                               {"5#.2#", "1.5E3", " 1500.00"},
                               {"###.#", "7", "  7"},
                               {"20#", "12345678901234567891", "12345678901234567891"},
                               {"5#.2#", "123456", "    0.00", kMismatch},
                               {"5#.2#", "-12345", "    0.00", kMismatch},
                               {"5#.2#", "99999.999", "    0.00", kMismatch},
                               {"5#.2#", "1,234", "    0.00", kMismatch},
                               {"5#.2#", "12.5kg", "    0.00", kMismatch},
                           });
  // This comes after the first table, whose cases need the point. With the comma set, 1.5 is no
  // longer a number.
  runtime::country().decimal_separator = ',';
  check(FieldKind::Number, {{"3#,2#", "1,256", "  1,26"}, {"3#,2#", "1.5", "  0,00", kMismatch}});
}

constexpr std::string_view kLong = "##/##/####";
constexpr std::string_view kShort = "##/##/##";

// Dates are stored without the slashes of the picture, in eight digits or six. Month 13 passes, so
// the digits are not held against a calendar, and what follows a blank is dropped. Blanks count as
// an empty date that fits, whereas lengths such as 7 or 9 digits do not.
TEST_F(Conversion, DatesAreDigitsOrNothing) {
  check(FieldKind::Date, {
                             {kLong, "123194", "12311994"},
                             {kLong, "13312004 10:30", "13312004"},
                             {kShort, "12312004", "123104"},
                             {kLong, "   ", "        "},
                             {kLong, "12/31/94", "        ", kMismatch},
                             {kLong, "1231199", "        ", kMismatch},
                             {kShort, "123119945", "      ", kMismatch},
                             {kLong, "123", "        ", kMismatch},
                             {kLong, "12311", "        ", kMismatch},
                         });
}

// The day is 8 March. Four digits are read in the foreign order with the year left out, so 0803
// means the same in DayMonthYear and YearDayMonth.
TEST_F(Conversion, ABirthdayWithoutAYearKeepsItsMonthAndDay) {
  using Order = platform::DateOrder;
  for (const auto& [order, month_day] :
       {std::pair{Order::MonthDayYear, "0308"}, std::pair{Order::DayMonthYear, "0803"},
        std::pair{Order::YearMonthDay, "0308"}}) {
    runtime::country().date_order = order;
    for (const auto& [dates, foreign] :
         std::initializer_list<std::pair<ForeignDates, const char*>>{{DayMonthYear, "0803"},
                                                                     {MonthDayYear, "0308"},
                                                                     {YearDayMonth, "0803"},
                                                                     {YearMonthDay, "0308    "}}) {
      // The views in the cases point into these joined temporary strings, which live until check
      // returns. Four blanks stand for the year in the long picture, two in the short one.
      check(FieldKind::Date,
            {{kLong, foreign, month_day + "    "s}, {kShort, foreign, month_day + "  "s}}, dates);
    }
    check(FieldKind::Date, {{kLong, "03", "03      "}});
  }
}

// 31 December 1994 is the same day in all forms. A short foreign year gains its century in the
// long picture, and a long one loses it in the short picture.
TEST_F(Conversion, DatesGoFromAnyOrderToTheCountrys) {
  using Order = platform::DateOrder;
  for (const auto& [order, in_full, in_short] :
       {std::tuple{Order::MonthDayYear, "12311994", "123194"},
        std::tuple{Order::DayMonthYear, "31121994", "311294"},
        std::tuple{Order::YearMonthDay, "19941231", "941231"}}) {
    runtime::country().date_order = order;
    for (const auto& [dates, foreign] :
         std::initializer_list<std::pair<ForeignDates, const char*>>{{DayMonthYear, "311294"},
                                                                     {DayMonthYear, "31121994"},
                                                                     {MonthDayYear, "123194"},
                                                                     {MonthDayYear, "12311994"},
                                                                     {YearDayMonth, "943112"},
                                                                     {YearDayMonth, "19943112"},
                                                                     {YearMonthDay, "941231"},
                                                                     {YearMonthDay, "19941231"}}) {
      check(FieldKind::Date, {{kLong, foreign, in_full}, {kShort, foreign, in_short}}, dates);
    }
  }
}

}  // namespace
}  // namespace transfer
