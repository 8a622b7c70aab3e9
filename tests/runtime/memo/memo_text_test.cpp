#include "runtime/memo/memo_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "runtime/memo/rounding.h"
#include "runtime/text/strings.h"
#include "tests/support/key_names.h"

namespace runtime {
namespace {

constexpr MemoShape kShape{.width = 8, .rows = 4};

/// A memo from lines joined by "/", with a bar before the cursor.
MemoText memo_of(std::string_view sketch) {
  std::string text;
  int position = 0;
  int line_end = kShape.width;
  for (const char character : sketch) {
    if (character == '|') {
      position = static_cast<int>(text.size());
    } else if (character == '/') {
      text.resize(line_end, ' ');
      line_end += kShape.width;
    } else {
      text += character;
    }
  }
  MemoText memo = make_memo_text(kShape, text);
  memo.position = position;
  return memo;
}

std::string sketch_of(const MemoText& memo) {
  std::string sketch;
  for (int line = 0; line < kShape.line_count(); ++line) {
    std::string text(memo_line(memo, line));
    if (line == memo.line()) text.insert(memo.column(), "|");
    sketch += trim_right(text) + "/";
  }
  return sketch.substr(0, sketch.find_last_not_of('/') + 1);
}

/// Whether every key was accepted.
bool press(MemoText& memo, std::string_view keys) {
  bool inserting = false;
  bool accepted = true;
  for (const Key key : test::parse_keys(keys)) {
    if (key == Key::Ins) inserting = !inserting;
    accepted &= apply_memo_key(memo, key, inserting);
  }
  return accepted;
}

struct Edit {
  const char *before, *keys, *after;
};

void expect_edits(std::initializer_list<Edit> edits) {
  for (const Edit& edit : edits) {
    MemoText memo = memo_of(edit.before);
    EXPECT_TRUE(press(memo, edit.keys));
    EXPECT_EQ(sketch_of(memo), edit.after) << edit.before << " " << edit.keys;
  }
}

TEST(MemoText, TypingWrapsWords) {
  expect_edits({
      {"|/below", "one twenty", "one/twenty|/below"},
      {"|", "well-known", "well-/known|"},
      {"|/below", "abcdefghi", "abcdefgh/i|/below"},
      {"|", " abcdefgh", " abcdefg/h|"},
      {"|", "one two three", "one two/three|"},
      {"|", "abcdef gh", "abcdef/gh|"},
      {"ab|cd", "x", "abx|d"},
  });
}

TEST(MemoText, InsertingLosesNothing) {
  expect_edits({
      {"ab|cd", "<Ins>x", "abx|cd"},
      {"ab|cdefgh/below", "<Ins>x", "abx|/cdefgh/below"},
      {"one two|s/below", "<Ins>x", "one/twox|s/below"},
      {"abcdefg|h/below", "<Ins>x", "abcdefgx/|h/below"},
      {"ab|cd/below", "<Ins><Enter>", "ab/|cd/below"},
      {"ab|cd/below", "<Enter>", "abcd/|below"},
  });
}

TEST(MemoText, DeletingJoinsTheWordsThatFit) {
  expect_edits({
      {"|ab", "<Backspace>", "|ab"},
      {"ab|cd/below", "<Backspace>", "a|cd/below"},
      {"abc/|de fgh/below", "<Backspace>", "abc|de/fgh/below"},
      {"abc/|de/below", "<Backspace>", "abc|de/below"},
      {"abc/|defghi", "<Backspace>", "abc    |/defghi"},
      {"ab|cd/below", "<Del>", "ab|d/below"},
      {"ab |/cd efgh/below", "<Del>", "ab |cd/efgh/below"},
      {"ab |/cdefgh", "<Del>", "ab |/cdefgh"},
      {"|/abcdefgh/below", "<Del>", "|abcdefgh/below"},
      {"ab|cd/below", "<F5>", "ab|/below"},
  });
}

TEST(MemoText, Moves) {
  expect_edits({
      {"|ab cd", "<End>", "ab cd|"},
      {"|ab cd", "<End*2>", "ab cd  |"},
      {"|ab,/ cd", "<CtrlRight>", "ab,/ |cd"},
      {"ab,/ |cd", "<CtrlLeft>", "|ab,/ cd"},
      {"|ab/cd", "<Tab*2>", "ab/cd  |"},
      {"ab/c|d", "<Home><Left>", "ab     |/cd"},
      {"a|b", "<Up><PgDn><Down><PgUp>", "ab/ |"},
  });
}

TEST(MemoText, AFullMemoRefusesWhatWouldPushTextOffItsEnd) {
  MemoText full = memo_of("one two/abcdefgh");
  full.text.replace(full.text.size() - 8, 8, "the last");
  for (const char* keys : {"<End>s", "<Ins><Enter>", "<Down><Ins>x", "<CtrlEnd><Ins>x"}) {
    MemoText memo = full;
    EXPECT_FALSE(press(memo, keys)) << keys;
    EXPECT_EQ(memo.text, full.text) << keys;
  }

  EXPECT_TRUE(press(full, "<CtrlEnd><End><Ins>yz<Enter><Down>"));
  EXPECT_TRUE(full.text.ends_with("the lasz"));
  EXPECT_EQ(full.position, kShape.capacity() - 1);
}

TEST(MemoText, ALetterThatTheCodePageLacksIsRefused) {
  MemoText memo = memo_of("ab|cd");
  EXPECT_FALSE(press(memo, "<Untypable>"));
  EXPECT_EQ(sketch_of(memo), "ab|cd");
}

TEST(MemoText, InsertingAtRandomKeepsEveryCharacter) {
  const auto keys = test::parse_keys("xxxxxxxx  <Enter><Left><Right><Up><Down><End><CtrlLeft>");
  std::mt19937 random(1);
  MemoText memo = make_memo_text({.width = 200, .rows = 3}, "");
  long typed = 0;
  for (int i = 0; i < 5000; ++i) {
    if (i % 7 == 0) memo.position = static_cast<int>(random() % (memo.text.size() - 1));
    if (memo.position == memo.shape.capacity() - 1) continue;  // typing there overwrites
    const Key key = keys[random() % keys.size()];
    if (apply_memo_key(memo, key, true) && key == character_key('x')) ++typed;
  }
  EXPECT_EQ(std::count(memo.text.begin(), memo.text.end(), 'x'), typed);
}

TEST(MemoText, TheViewAndTheThumbFollowTheCursor) {
  MemoText memo = make_memo_text(memo_shape("76*9"), "");
  EXPECT_EQ(memo.text.size(), 4028U);
  const struct {
    const char* keys;
    int top_line, thumb;
  } steps[] = {
      {"<PgDn>", 0, 1},     {"<Down>", 1, 2},      {"<PgDn*2>", 17, 4},
      {"<CtrlEnd>", 44, 9}, {"<PgUp><Up>", 43, 8}, {"<CtrlHome>", 0, 1},
  };
  for (const auto& step : steps) {
    press(memo, step.keys);
    EXPECT_EQ(memo.top_line, step.top_line) << step.keys;
    EXPECT_EQ(memo_thumb_row(memo), step.thumb) << step.keys;
  }
}

TEST(Rounding, NegativeFractionsGoDown) {
  EXPECT_EQ(round_real(2.5), 3);
  EXPECT_EQ(round_real(2.49), 2);
  EXPECT_EQ(round_real(-2.3), -3);
  EXPECT_EQ(fraction_part(-2.25), -0.25);
}

}  // namespace
}  // namespace runtime
