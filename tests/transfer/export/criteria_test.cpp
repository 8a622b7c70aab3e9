/*
 * Tests the criteria that choose which records are exported: how one line compares a field with a
 * constant or with another field, how up to eight lines combine, which constants are accepted, and
 * how the whole is put into words. The fixture builds lines from short texts and evaluates them on
 * a record made in memory, so no data file is involved. Dates depend on the country, which is
 * therefore set up before each test and changed within one.
 */
#include "transfer/export/criteria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/strings.h"
#include "tests/support/scripted_console.h"
#include "tests/transfer/transfer_test.h"
#include "transfer/export/criteria_checks.h"
#include "transfer/export/report_layout.h"
#include "utility_runtime/text.h"

namespace transfer {
namespace {

using namespace runtime;

class CriteriaTest : public test::ConsoleTest {
 protected:
  // Sets the country before the text and date setup runs. The program state is dropped in between,
  // so that a second call within one test takes effect.
  void start_in(const std::string& country_code) {
    scratch.set_variable("KVCOUNTRY", country_code);
    platform::forget_program_state();
    utility_runtime::init_text_and_dates();
  }

  void SetUp() override { start_in("1"); }

  // The field is looked up by name in the fixture's list and the constant is padded to its full
  // length, as the checks and the evaluation receive it. The blank connector suits a first line.
  Criterion line(std::string_view field, std::string comparison, std::string_view constant,
                 std::string connector = " ") const {
    return {std::move(connector), find_slot_by_name(field, fields), std::move(comparison),
            pad_to_width(constant, kConstantLength)};
  }

  /// Tests a record that holds `value` in the first line's field, and `other` in the next field.
  bool selects(const CriteriaLines& criteria, std::string_view value, std::string_view other = "") {
    // The line's field points into the fixture's list, which is why index 1 gives the next
    // definition. The first line must therefore name a known field other than WED, the last one.
    // Bytes not written stay zero, so the other fields read as empty.
    std::string record(64, '\0');
    test::write_field(record, criteria[0].field[0], StringForm::Counted, value);
    test::write_field(record, criteria[0].field[1], StringForm::Counted, other);
    return evaluate_criteria(criteria, fields, {record, StringForm::Counted});
  }

  /// The operators that hold between a value and a constant.
  std::string holding(std::string_view field, std::string_view value, std::string_view constant,
                      std::string_view other = "") {
    std::string codes;
    for (const std::string code : {"EQ", "NE", "LT", "LE", "GT", "GE", "CT"}) {
      if (selects({line(field, code, constant)}, value, other)) codes += " " + code;
    }
    return trim(codes);
  }

  // Each offset leaves room for a length byte in front of the text: NAME takes bytes 4 to 12, so
  // CITY starts at 13. A test that compares two fields needs them next to each other here, as SUM
  // and LIMIT are.
  const FieldList fields{
      {.name = "NAME", .offset = 4, .width = 8},
      {.name = "CITY", .offset = 13, .width = 8},
      {.name = "SUM", .kind = FieldKind::Number, .offset = 22, .width = 6},
      {.name = "LIMIT", .kind = FieldKind::AlsoNumber, .offset = 29, .width = 6},
      {.name = "BORN", .kind = FieldKind::Date, .offset = 36, .width = 8},
      {.name = "WED", .kind = FieldKind::Date, .offset = 45, .width = 8},
  };
};

TEST_F(CriteriaTest, EachOperatorComparesByTheFieldsType) {
  struct Case {
    std::string_view field, value, constant, other, expected;
  };
  // Equality of text ignores case and blanks, but order goes by the characters as stored, so "S
  // MITH" is both equal to and less than "smith". Contains ignores case and looks at the text even
  // of a number: -31 contains 3, yet 12.5 doesn't contain 12.50, its equal. Dates compare by year
  // first, which puts 12311993 before 01021994, and an empty date precedes even 1850.
  for (const Case& each : std::vector<Case>{
           {"NAME", "Smith", "Smith", "", "EQ LE GE CT"},
           {"NAME", "S MITH", "smith", "", "EQ LT LE"},
           {"NAME", "Anna", "B", "", "NE LT LE"},
           {"NAME", "anna", "B", "", "NE GT GE"},
           {"NAME", "Van Dyke", " n d", "", "NE LT LE CT"},
           {"NAME", "", "", "", "EQ LE GE"},
           {"NAME", "Oslo", "{city}", "OSLO", "EQ GT GE CT"},
           {"SUM", " 1 000", "200", "", "NE GT GE"},
           {"SUM", "  12.5", "12.50", "", "EQ LE GE"},
           {"SUM", "   -31", "3", "", "NE LT LE CT"},
           {"SUM", "     9", "{LIMIT}", "    10", "NE LT LE"},
           {"BORN", "12311993", "01/02/1994", "", "NE LT LE"},
           {"BORN", "01021994", "01/02/1994", "", "EQ LE GE CT"},
           {"BORN", "010294", "01/02/1994", "", "EQ LE GE"},
           {"BORN", "", "01/02/1850", "", "NE LT LE"},
           {"BORN", "", "", "", "EQ LE GE"},
           {"BORN", "01021994", "", "", "NE GT GE"},
           {"BORN", "01021994", "{WED}", "12311993", "NE GT GE"},
           {"BORN", "", "{WED}", "12311850", "NE LT LE"},
       }) {
    EXPECT_EQ(holding(each.field, each.value, each.constant, each.other), each.expected)
        << each.field << " '" << each.value << "' against '" << each.constant << "'";
  }
}

TEST_F(CriteriaTest, LinesCombineInPairsFromTheLeft) {
  // A digit is a line that is true or false; between them stand the connectors.
  for (const auto& [expression, expected] : std::vector<std::pair<std::string, bool>>{
           {"1A0", false},
           {"0O1", true},
           {"1X1", false},
           {"1 0", true},
           {"1 0X1", false},
           {"1O0A0O0", false},
           {"1 0O1A0", true},
           {"0 0A0O1", false},
           {"1A1 0A0A0", true},
           {"0 0O0 0O0 0O1A1", true},
           {"1 0A1 0X1O0X1X1", false},
       }) {
    CriteriaLines criteria;
    for (std::size_t at = 0; at < expression.size(); at += 2) {
      // The record holds x in NAME, so EQ makes a true line and NE a false one. The connector is
      // the character before the digit, which the first line lacks.
      criteria.at(at / 2) = line("NAME", expression[at] == '1' ? "EQ" : "NE", "x",
                                 at == 0 ? " " : expression.substr(at - 1, 1));
    }
    EXPECT_EQ(selects(criteria, "x"), expected) << expression;
  }
}

TEST_F(CriteriaTest, ConstantsMustSuitTheirField) {
  struct Case {
    std::string field, comparison, constant, message;
  };
  // An empty message means that the constant is accepted. A brace anywhere makes it a field
  // reference, so "a{CITY}" fails as a name. Contains takes a piece of a date such as /1994,
  // whereas the ordering operators need a whole date that exists. An empty constant suits equality
  // tests on text and dates, but not a number.
  for (const Case& each : std::vector<Case>{
           {"SUM", "GT", "-1.5", ""},
           {"SUM", "GT", "1.5.", "Field type is numeric - please enter a number"},
           {"SUM", "GT", "-", "Field type is numeric - please enter a number"},
           {"SUM", "GT", "", "Constant required - please re-enter"},
           {"SUM", "GT", "{limit}", ""},
           {"SUM", "GT", "{CITY}", "Field is the wrong type - it must be numeric"},
           {"NAME", "EQ", "", ""},
           {"NAME", "CT", "", "Constant required when using the Contains operator"},
           {"NAME", "EQ", "{BORN}", "Field is the wrong type - it must be character"},
           {"NAME", "EQ", "{TOWN}", "Invalid Field Name - please re-enter"},
           {"NAME", "EQ", "{CITY", "Invalid Field Name - please re-enter"},
           {"NAME", "EQ", "a{CITY}", "Invalid Field Name - please re-enter"},
           {"BORN", "EQ", "{NAME}", "Field is the wrong type - it must be a date field"},
           {"BORN", "CT", "/1994", ""},
           {"BORN", "CT", "May", "String entered could not be contained in a date"},
           {"BORN", "NE", "", ""},
           {"BORN", "LT", "", "Field requires a valid date - please re-enter"},
           {"BORN", "LT", "2/30/94", "Field requires a valid date - please re-enter"},
           {"BORN", "LT", "1/2/94/", "Field requires a valid date - please re-enter"},
           {"BORN", "LT", "1/2/994", "Field requires a valid date - please re-enter"},
           {"NAME", "  ", "x", "No fields selected - please re-select"},
       }) {
    Criterion checked = line(each.field, each.comparison, each.constant);
    EXPECT_EQ(check_constant(checked, fields), each.message) << each.field << ' ' << each.constant;
  }
}

TEST_F(CriteriaTest, ATypedDateIsShownInTheCountrysFormAndPassesAgain) {
  struct Case {
    std::string country, shown, stored, day_before;
  };
  // The typed 1/2/94 is 2 January for countries 1 and 46, but 1 February for 49, where the day
  // before is thus 31 January.
  for (const Case& each : {Case{"1", "01/02/1994", "01021994", "01011994"},
                           Case{"49", "01.02.1994", "01021994", "31011994"},
                           Case{"46", "1994-01-02", "19940102", "19940101"}}) {
    start_in(each.country);
    Criterion checked = line("BORN", "GE", "1/2/94");
    // The first check rewrites the constant in the country's form. The second must accept that
    // form and leave it alone, as happens when a user comes back to the line.
    for (int visit = 0; visit < 2; ++visit) {
      EXPECT_EQ(check_constant(checked, fields), "");
      EXPECT_EQ(trim(checked.constant), each.shown);
    }
    EXPECT_TRUE(selects({checked}, each.stored));
    EXPECT_FALSE(selects({checked}, each.day_before));
  }
}

TEST_F(CriteriaTest, TheirWordsShowHowTheyCombine) {
  EXPECT_EQ(print_criteria_words({line("NAME", "CT", "van d")}),
            "\r\n(NAME contains vand)\r\n\r\n");
  // The nesting follows the pairs: the first two lines stand together, the third joins them alone
  // because its partner is blank, and the last two form a group of their own behind XOR. Blanks
  // within a constant are dropped, as "vand" above shows.
  EXPECT_EQ(print_criteria_words({line("NAME", "EQ", "a"), line("SUM", "GE", "1", "O"),
                                  line("SUM", "LT", "{LIMIT}", "A"), Criterion{},
                                  line("CITY", "NE", "b", "X"), line("SUM", "LE", "2", "A")}),
            "\r\n"
            "(   (   (   (NAME is equal to a)\r\n"
            "         OR (SUM is greater than or equal to 1))\r\n\r\n"
            "     AND(SUM is less than {LIMIT}))\r\n\r\n"
            " XOR(   (CITY is not equal to b)\r\n"
            "     AND(SUM is less than or equal to 2)))\r\n\r\n");
}

}  // namespace
}  // namespace transfer
