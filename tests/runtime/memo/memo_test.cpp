#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/database/database.h"
#include "runtime/fields/editor.h"
#include "runtime/memo/chain.h"
#include "runtime/memo/memo_editor.h"
#include "runtime/text/bytes.h"
#include "runtime/windows/window_manager.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using test::Picture;
using test::screen;
using test::Screenshot;
using testing::ElementsAre;

constexpr int kRecordLength = 20;
constexpr std::size_t kMemoOffset = 8;

std::string block(std::string_view twelve, RecordNumber next) {
  return ByteWriter().i32(kMemoRecord).bytes(twelve).i32(next).written();
}

/// A data file whose record 1 owns a memo.
class MemoTest : public test::ConsoleTest {
 protected:
  MemoTest() {
    init_memo_module();
    EXPECT_TRUE(create_data_file_retry(file, "NOTES.DAT", kRecordLength));
    add_record_retry(file, owner);
    window = open_window({.area = {3, 3, 11, 3}});
    set_window_shown(true, window);
  }

  std::string stored(RecordNumber number) {
    std::string record(kRecordLength, '?');
    read_record_retry(file, number, record);
    return record;
  }

  void set_memo(RecordNumber number) {
    store_i32(owner, kMemoOffset, number);
    write_record_retry(file, 1, owner);
  }

  RecordNumber first() const { return ByteReader(owner, kMemoOffset).i32(); }
  FieldView view() const { return {.picture = "10*3", .window = window}; }

  void edit(RecordNumber owner_number = 1) {
    edit_memo({file, owner, kMemoOffset, owner_number}, view(), nullptr);
  }

  DataFile file;
  std::string owner = ByteWriter().zeros(4).bytes("name").zeros(12).written();
  OwnedWindow window;
};

TEST_F(MemoTest, IsStoredLastPieceFirstWithoutTrailingBlanks) {
  EXPECT_EQ(add_memo(file, "first piece.            end                         "), 4);
  EXPECT_EQ(stored(4), block("first piece.", 3));
  EXPECT_EQ(stored(3), block("            ", 2));
  EXPECT_EQ(stored(2), block("end         ", 0));
  EXPECT_EQ(read_memo(file, 4), "first piece.            end         ");
  EXPECT_EQ(add_memo(file, "   "), kNoMemo);

  std::vector<RecordNumber> unused;
  EXPECT_EQ(write_memo(file, 4, "a little bit shorter", unused), 3);
  EXPECT_THAT(memo_blocks(file, 3), ElementsAre(3, 4));
  EXPECT_THAT(unused, ElementsAre(2));
}

TEST_F(MemoTest, ADamagedChainEndsAtTheDamageAndHarmsNothingElse) {
  DataFile copy;
  ASSERT_TRUE(create_data_file_retry(copy, "COPY.DAT", kRecordLength));
  const RecordNumber head = add_record_retry(file, block("            ", 0));
  const RecordNumber tail = add_record_retry(file, block("            ", 0));
  const RecordNumber deleted = add_record_retry(file, block("deleted     ", 0));
  delete_record_retry(file, deleted);

  for (const RecordNumber bad_link : {head, tail, deleted, 1, 5, -1, 0x7FFFFFFF}) {
    SCOPED_TRACE(bad_link);
    write_record_retry(file, head, block("head        ", tail));
    write_record_retry(file, tail, block("tail        ", bad_link));
    EXPECT_THAT(memo_blocks(file, head), ElementsAre(head, tail));

    const RecordNumber copied = copy_memo(file, head, copy);
    EXPECT_EQ(read_memo(copy, copied), "head        tail        ");
    EXPECT_THAT(memo_blocks(copy, copied), ElementsAre(copied, copied + 1));
  }

  write_record_retry(file, tail, block("tail        ", 1));
  std::vector<RecordNumber> unused;
  const RecordNumber longer = write_memo(file, head, std::string(30, 'x'), unused);
  EXPECT_THAT(memo_blocks(file, longer), ElementsAre(deleted, tail, head));
  write_record_retry(file, head, block("last        ", 1));
  delete_memo(file, longer);
  delete_memo(file, 1);
  EXPECT_EQ(stored(1), owner);
  EXPECT_EQ(used_record_count_retry(file), 1);
}

TEST_F(MemoTest, ShowsItsFirstPage) {
  show_memo(file, add_memo(file, "one       two       three     four"), view());
  EXPECT_EQ(screen().picture({2, 3, 13, 4}), Picture({"│one        │",  //
                                                      "│two        │",  //
                                                      "│three      │",  //
                                                      "└───────────┘"}));
  EXPECT_EQ(screen().attribute(12, 5), on(Black, LightGrey));
}

TEST_F(MemoTest, EditsWithAScrollBarAndSaves) {
  Screenshot editing;
  type("Åsa wrote<Enter>ä<Enter><Enter>on and onward").capture(editing).type("<CtrlPgUp>");
  edit();

  EXPECT_EQ(editing.picture({2, 3, 13, 3}), Picture({"│          ░│",  //
                                                     "│on and    █│",  //
                                                     "│onward    ░│"}));
  EXPECT_EQ(editing.cursor, (Cursor{9, 5, CursorShape::Normal}));
  EXPECT_EQ(editing.attribute(3, 3), on(LightGrey, Black));
  EXPECT_EQ(screen().picture({2, 3, 13, 2}), Picture({"│Åsa wrote  │",  //
                                                      "│ä          │"}));
  EXPECT_EQ(read_memo(file, first()), "Åsa wrote ä                   on and    onward  "_pc);
  EXPECT_EQ(field_editor().last_key, Key::CtrlPgUp);
  EXPECT_TRUE(field_editor().backward);
  EXPECT_EQ(ByteReader(stored(1), kMemoOffset).i32(), kNoMemo);
}

TEST_F(MemoTest, EscSavesNothingAndAnEmptiedMemoLosesItsBlocks) {
  set_memo(add_memo(file, "one       two"));
  type("changed<Esc>");
  edit();
  EXPECT_EQ(read_memo(file, first()), "one       two           ");

  type("<F5><Down><F5><F10>");
  edit();
  EXPECT_EQ(first(), kNoMemo);
  EXPECT_EQ(used_record_count_retry(file), 1);
  EXPECT_FALSE(field_editor().backward);
}

TEST_F(MemoTest, WritesOnlyItsOwnFieldThroughAndOnlyIntoALiveRecord) {
  memo_settings().owner_write_through = true;
  owner.replace(4, 4, "NEW!");
  type("text<F10>");
  edit();
  EXPECT_EQ(stored(1), ByteWriter().zeros(4).bytes("name").i32(first()).zeros(8).written());
  EXPECT_EQ(owner.substr(4, 4), "NEW!");

  for (const RecordNumber no_owner : {0, first(), 99}) {
    type("<F10>");
    edit(no_owner);
    EXPECT_EQ(read_memo(file, first()), "text        ");
  }
}

TEST_F(MemoTest, HelpAndCalendarReturnToTheFirstPage) {
  std::vector<DayNumber> opened_at;
  memo_settings().calendar = [&](DayNumber day) {
    opened_at.push_back(day);
    return day + 7;
  };
  type("<Down*5><Right><F1>").expect_text("Edit Menu").type("<Esc>a<F2*2>b<ShiftTab>");
  edit();
  EXPECT_EQ(read_memo(file, first()), "                     ab ");
  EXPECT_THAT(opened_at, ElementsAre(today_serial(), today_serial() + 7));
}

TEST_F(MemoTest, AFullMemoSoundsTheErrorToneAndTextBeyondItIsDropped) {
  set_memo(add_memo(file, std::string(5000, 'x')));
  type("<End>y<F10>");
  edit();
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(read_memo(file, first()), std::string(4090, 'x') + "  ");
  EXPECT_EQ(used_record_count_retry(file), 1 + 341);
}

}  // namespace
}  // namespace runtime
