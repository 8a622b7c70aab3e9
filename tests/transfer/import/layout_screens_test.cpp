/*
 * Plays keys into the three screens that tie foreign data to the fields of a file, and checks the
 * SourceLayout each returns. The layout has one place per target field, in field order: an item
 * number, or an offset and a length. Screenshots taken while the keys run are examined after the
 * editor has returned.
 */
#include "transfer/import/layout_screens.h"

#include "tests/transfer/transfer_test.h"
#include "transfer/shell/fixed_windows.h"

namespace transfer {
namespace {

using test::Picture;
using test::Screenshot;
using testing::ElementsAre;

class LayoutScreens : public test::TransferTest {
 protected:
  /// F1, F2 and so on: texts of 10 characters, but the second a number and the third a date.
  static FileFields fields(int count) {
    // count must be at least 3, because at() throws for the second or third field otherwise.
    FileFields target;
    for (int i = 1; i <= count; ++i) {
      target.fields.push_back({.name = "F" + std::to_string(i), .width = 10});
    }
    target.fields.at(1).kind = FieldKind::AlsoNumber;
    target.fields.at(2).kind = FieldKind::Date;
    return target;
  }
};

TEST_F(LayoutScreens, SdfFieldsStartSideBySideUnlessThereIsAMemo) {
  // The proposed offsets add up the widths, 0, 10 and 20. Moving F2 to 12 with length 5 leaves F3
  // at 20, so later fields do not follow.
  Screenshot second;
  type("<PgUp><PgDn>").capture(second).type("-1<F10>").expect_text("0 OR MORE");
  type("12<Enter>5<PgDn*2><F1>").expect_text("start of each line").type(" <F10>");
  FileFields target = fields(3);
  EXPECT_THAT(edit_sdf_layout(target).value(),
              ElementsAre(FieldPlace{0, 0, 10}, FieldPlace{0, 12, 5}, FieldPlace{0, 20, 10}));
  EXPECT_EQ(second.picture({12, 7, 58, 3}),
            Picture({"│   Field Name  F2                   Field Type Number   │",
                     "│                                                        │",
                     "│   Field Offset    10               Field  Length  10   │"}));

  // With a memo nothing is proposed, and the places come back empty.
  target.has_memo = true;
  type("<F10>");
  EXPECT_EQ(edit_sdf_layout(target), SourceLayout(3));
}

TEST_F(LayoutScreens, ABlankSdfOffsetLeavesTheFieldOutAndADigitReplacesAnOffset) {
  Screenshot again;
  // F5 blanks the offset of F1. The 12 typed over the 10 of F2 replaces it instead of making 1012.
  type("<F5><PgDn>12<PgUp>").capture(again).type("<F10>");
  EXPECT_THAT(
      edit_sdf_layout(fields(3)).value(),
      ElementsAre(FieldPlace{0, std::nullopt, 10}, FieldPlace{0, 12, 10}, FieldPlace{0, 20, 10}));
  EXPECT_TRUE(again.contains("Field Offset" + std::string(21, ' ') + "Field  Length  10")) << again;

  const ForeignRecord line{.bytes = "ABCDEFGHIJKLMNOPQRST"};
  EXPECT_EQ(extract_foreign_field(line, {.offset = std::nullopt, .length = 10}), "");
}

TEST_F(LayoutScreens, SequenceNumbersAreCountedOffAndAdjusted) {
  Screenshot first;
  Screenshot last;
  // Up and Left have no effect on the first field, so the cursor ends on F10, beside F2 in columns
  // of eight.
  type("<Up><Left><Down><Right>").capture(first);
  type("<F5><Enter><Down*9><Enter><Left><Enter>++-<PgDn>-").expect_text("Cannot decrement");
  type("<Right><Down*5>+").capture(last).type("<PgDn>+<PgUp*3><Enter><F10>");

  // Enter hands out 1 to 4 in turn, to F10, F16, F8 and F1. The keys ++- turn the 3 of F8 into 4
  // without disturbing that count, so F1 gets 4 as well; two fields may share an item.
  SourceLayout expected(18);
  expected[9].item = 1;
  expected[15].item = 2;
  expected[7].item = 4;
  expected[17].item = 1;
  expected[0].item = 4;
  EXPECT_EQ(edit_sequence_numbers(fields(18)), expected);

  EXPECT_EQ(first.line(6),
            "│  F2                    │Number │   2 │ [F10                 ] │Char   │  10  │");
  EXPECT_EQ(first.text(71, 1, 6) + first.text(5, 1, 6), "More↓───────");
  EXPECT_EQ(last.text(71, 1, 6) + last.text(5, 1, 6), "──────More↑─");
}

TEST_F(LayoutScreens, DbaseFieldsArePairedFromTwoScrollingLists) {
  DbaseHeader header;
  // Offsets start at 1, behind the deletion mark of the record.
  for (int i = 1; i <= 21; ++i) header.fields.push_back({"D" + std::to_string(i), i, 1});

  Screenshot shown;
  // The second Enter undoes the pairing of F1 made by the first. Paging to the end of the right
  // list stops at D3, which F2 then gets.
  type("<Enter><Enter><Down><Right><PgUp><PgDn*3><Enter>").capture(shown);
  type("<Down*30><Left><Down*30>").expect_text("F25 ").type("<Enter><F10>");

  SourceLayout expected(25);
  expected[1] = {.offset = 3, .length = 1};
  expected[24] = {.offset = 21, .length = 1};
  EXPECT_EQ(edit_dbase_correspondence(fields(25), header), expected);

  EXPECT_EQ(shown.picture({1, 4, 60, 2}),
            Picture({"│  F1                     │                          │  D3",
                     "│  F2                     │  D3                      │  D4"}));
  EXPECT_EQ(shown.attribute_of("DBase Field Name"), kChosen);
  EXPECT_EQ(shown.attribute(55, 4), kChosen);
  EXPECT_NE(shown.attribute_of("F2 "), kChosen);
}

}  // namespace
}  // namespace transfer
