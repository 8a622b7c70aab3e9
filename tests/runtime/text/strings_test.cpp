/*
 * Checks the text helpers at their edges: widths and positions outside the text, bytes above 7Fh,
 * and code page letters and box characters. Literals marked _pc are converted to the program's
 * code page first, so the comparisons are made on single bytes. Positions count from zero.
 */
#include "runtime/text/strings.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "runtime/text/box_characters.h"
#include "runtime/text/charset.h"
#include "runtime/text/national.h"
#include "runtime/text/string_form.h"

namespace {

using namespace runtime;
using namespace std::string_literals;

TEST(Strings, OnlySpacesAreTrimmed) {
  EXPECT_EQ(trim_right(" a b\t  "), " a b\t");
  // Runs of blanks just below, at and above eight would expose a trimming loop that handles
  // several bytes at a time and mistreats the rest.
  for (const std::size_t blanks : {7U, 8U, 9U, 16U, 35U}) {
    EXPECT_EQ(trim_right("x y" + std::string(blanks, ' ')), "x y");
    EXPECT_EQ(trim_right(std::string(blanks, ' ')), "");
  }
  EXPECT_EQ(trim_left("  \ta b "), "\ta b ");
  EXPECT_EQ(trim("    "), "");
  EXPECT_EQ(remove_blanks(" a  b c "), "abc");
}

TEST(Strings, PaddingKeepsALongTextWholeAndFittingCutsIt) {
  EXPECT_EQ(pad_to_width("ab", 4), "ab  ");
  EXPECT_EQ(pad_to_width("ab", 4, Justify::Right), "  ab");
  EXPECT_EQ(pad_to_width("abcdef", 4), "abcdef");
  // Of three spare blanks two go to the left, so an odd one is put in front.
  EXPECT_EQ(centre_in_width("AB", 5), "  AB ");
  EXPECT_EQ(centre_in_width("abcdef", 4), "abcdef");
  EXPECT_EQ(fit_to_width("abcdef", 4), "abcd");
  EXPECT_EQ(fit_to_width("ab", -1), "");
  EXPECT_EQ(fill_text(-3, 'x'), "");
}

TEST(Strings, PositionsBeyondTheTextAreHarmless) {
  EXPECT_EQ(text_copy_sub("ABCDE", 3, 10), "DE");
  EXPECT_EQ(text_copy_sub("ABC", 9, 1), "");
  // A count of zero means the rest of the text, not an empty piece.
  EXPECT_EQ(text_copy_n("ABCDEF", 2, 0), "CDEF");
  EXPECT_EQ(text_pos("CD", "ABCD"), 2);
  EXPECT_EQ(char_pos('Z', "ABC"), -1);

  // The first deletion lies beyond the end and does nothing. The second leaves ADE, the insertion
  // at 1 makes AxyDE, and position 99 falls back to the end.
  std::string text = "ABCDE";
  text_delete(text, 9, 1);
  text_delete(text, 1, 2);
  text_insert("xy", text, 1);
  text_insert("z", text, 99);
  EXPECT_EQ(text, "AxyDEz");

  text = "  12";
  // The sign goes between the leading blanks and the first digit, and the text grows by one.
  insert_before_text('-', text);
  text_append_char(text, '.');
  EXPECT_EQ(text, "  -12.");
}

TEST(Strings, InvertedTextsSortInReverse) {
  EXPECT_EQ(invert_text_bytes("A "), "\xBE\xDF");
  // z is 7Ah and inverts to 85h, while ä has its top bit set and inverts to a value below 80h. The
  // order is reversed only if bytes are compared as unsigned.
  EXPECT_TRUE(text_greater(invert_text_bytes("z"), invert_text_bytes("ä"_pc)));
}

TEST(Strings, ComparisonsAreByteWise) {
  using Comparison = bool (*)(std::string_view, std::string_view);
  const struct {
    const char* name;
    Comparison compare;
    bool lower, same, higher;  ///< than "Zb"
  } cases[] = {
      {"greater", text_greater, false, false, true},
      {"less", text_less, true, false, false},
      {"not less", text_not_less, false, true, true},
      {"not greater", text_not_greater, true, true, false},
      {"differs", text_differs, true, false, true},
  };
  for (const auto& [name, compare, lower, same, higher] : cases) {
    EXPECT_EQ(compare("Za", "Zb"), lower) << name;
    EXPECT_EQ(compare("Zb", "Zb"), same) << name;
    EXPECT_EQ(compare("\x84", "Zb"), higher) << name << ": a byte above 7Fh is no negative";
  }
}

TEST(Strings, StockValidators) {
  const struct {
    bool (*accepts)(std::string_view);
    std::string_view value;
    bool accepted;
  } cases[] = {
      {accept_any_value, "", true},
      {accept_yes_no, "No", true},
      {accept_yes_no, "y", false},
  };
  for (const auto& [accepts, value, accepted] : cases) EXPECT_EQ(accepts(value), accepted) << value;
}

TEST(StringForms, AFieldIsConvertedInPlaceAndNeverOverrun) {
  std::string field = "ABCDEFGHI";  // has lost its terminator
  zero_terminated_to_counted(field);
  EXPECT_EQ(field, "\10ABCDEFGH");
  // C8h claims 200 characters. The conversion must stop at the eight that are there and still
  // leave room for the closing zero.
  field.front() = '\xC8';  // claims more than the field holds
  counted_to_zero_terminated(field);
  EXPECT_EQ(field, "ABCDEFGH\0"s);
}

TEST(CharSets, HoldAnyCode) {
  // The digits, 00h and FFh lose the 5, and the range from 4 to FFh then removes 00h and 0 to 3.
  // Removing A, which is no member, changes nothing.
  CharSet set = charset_union(charset_from_text("0123456789"), charset_make({'\0', '\xFF'}));
  charset_remove_list(set, "5A");
  set = charset_intersection(set, charset_range('4', '\xFF'));
  std::string members;
  // The counter is an int because a char could never reach 256 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    if (charset_contains(set, static_cast<char>(code))) members += static_cast<char>(code);
  }
  EXPECT_EQ(members, "46789\xFF");
}

TEST(Case, FollowsTheCodePage) {
  // The characters next to a, z, A and Z show that the ranges end where they should. Letters whose
  // accented capital the code page lacks, such as â, become the plain capital.
  constexpr std::string_view kLetters = "`az{@AZ[ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢áíóúñÑªß"_pc;
  EXPECT_EQ(upper_case_text(kLetters), "`AZ{@AZ[ÇÜÉAÄAÅÇEEEIIIÄÅÉÆÆOÖOUUYÖÜ¢AIOUÑÑªß"_pc);
  EXPECT_EQ(lower_case_text(kLetters), "`az{@az[çüéâäàåçêëèïîìäåéææôöòûùÿöü¢áíóúññªß"_pc);
  EXPECT_TRUE(equal_ignoring_case("Müller"_pc, "MÜLLER"_pc));
  EXPECT_FALSE(equal_ignoring_case("Mull", "MULLER"));
}

TEST(BoxCharacters, BecomeWhatAPrinterCanTake) {
  constexpr std::string_view kText = "│╣║╗├─┼╠═╬┌█▄▌▐▀▒ä\aA"_pc;
  // For ASCII, corners and crossings become plus signs, and what has no likeness becomes a blank.
  // With CodePage only the control character is replaced.
  EXPECT_EQ(text_to_printable(kText, Printable::Ascii), "|+\"++-++=++|-||-   A");
  EXPECT_EQ(text_to_printable(kText, Printable::CodePage), "│╣║╗├─┼╠═╬┌█▄▌▐▀▒ä A"_pc);
  EXPECT_EQ(text_to_printable(kText, Printable::Anything), kText);
}

TEST(BoxCharacters, JoinTheLinesOfTheirNeighbours) {
  const BoxNeighbours crossing{U'═'_pc, U'╗'_pc, U'│'_pc, U'┘'_pc};
  // Double lines meet from left and right and single ones from above and below, which gives ╪. A
  // list that is not empty limits the answer to its members, so the next call yields a blank.
  EXPECT_EQ(box_join_char("", crossing), U'╪'_pc);
  EXPECT_EQ(box_join_char("┼╬"_pc, crossing), ' ');
  EXPECT_EQ(box_join_char("┐┴└╖"_pc, {.left = U'─'_pc, .below = U'║'_pc}), U'╖'_pc);
  // An x has no line to join, and the first character of the list is the answer.
  EXPECT_EQ(box_join_char("└┐"_pc, {.left = 'x'}), U'└'_pc);
}

}  // namespace
