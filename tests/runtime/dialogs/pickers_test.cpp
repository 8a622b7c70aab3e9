/*
 * Scripts keys and mouse moves, runs the colour and character pickers on them, and compares the
 * returned value and the screens captured on the way. Both fixture names stand for the same
 * console fixture. The input has to be queued before the picker is called, because the call
 * returns only when the script has ended it.
 */
#include <gtest/gtest.h>

#include "runtime/dialogs/character_picker.h"
#include "runtime/dialogs/colour_picker.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/fields/editor.h"
#include "runtime/windows/window.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;
using test::Picture;

using ColourPicker = test::DialogTest;
using CharacterPicker = test::DialogTest;

TEST_F(ColourPicker, FollowsTheKeys) {
  constexpr auto kBoth = ColourParts::ForegroundAndBackground;
  // The bars wrap: Left from Black, 0, gives White, 15, and in the background LightGrey, 7, the
  // last of eight. Black on black is not handed back: the first case gives white on black, the
  // third blue on black. With the foreground alone on offer, Down finds no second bar, so Right
  // still takes Red, 4, to Magenta, 5.
  const struct {
    ColourParts parts;
    Attribute current;
    const char* keys;
    Attribute chosen;
  } cases[] = {
      {kBoth, 0, "<Enter>", on(White, Black)},
      {kBoth, on(Black, Red), "<Left><Enter>", on(White, Red)},
      {kBoth, on(Black, Blue), "<Down><Left><Enter>", on(Blue, Black)},
      {kBoth, on(Red, Black), "<Up><Left><F1> <Enter>", on(Red, LightGrey) | kBlink},
      {ColourParts::Foreground, on(Red, Blue), "<Down><Right><Enter>", on(Magenta, Blue)},
      {kBoth, on(Red, Blue), "<Right><Esc>", on(Red, Blue)},
  };
  for (const auto& each : cases) {
    type(each.keys);
    EXPECT_EQ(pick_colour(each.parts, each.current), each.chosen) << each.keys;
  }
  // The last case ended with Esc, and the picker leaves that key with the field editor for its
  // caller.
  EXPECT_EQ(field_editor().last_key, Key::Esc);
}

TEST_F(ColourPicker, ShowsTheSelection) {
  type("<Right>").capture(shot).type("<Enter>");
  pick_colour(ColourParts::ForegroundAndBackground, on(Cyan, Green));
  // An arrow stands 16 places plus the colour number into the picture: Red, 4, at offset 20 and
  // Green, 2, at 18. The attribute is 4 + 2 * 16 = 36, or $24.
  EXPECT_EQ(
      shot.picture({17, 7, 48, 8}),
      Picture({"                  Low     High      Dec =  36", "               ┌────────────────┐",
               " Foreground -->  ■■■■■■■■■■■■■■■  ┌──┬──┬──┬──┐",
               "                    ↑             ├──┼──┼──┼──┤",
               "                  ↓               ├──┼──┼──┼──┤",
               " Background -->         ■■■■■■■■  └──┴──┴──┴──┘",
               "               └────────────────┘",
               "                 Normal  Blink      Hex = $24"}));
  EXPECT_EQ(shot.attribute_of("↑"), on(White, Blue) | kBlink);
  // Column 51 is offset 34 of the third row, the corner of the sample grid, which is drawn in the
  // colours being picked.
  EXPECT_EQ(shot.attribute(51, 9), on(Red, Green));
}

TEST_F(ColourPicker, TheMouseChangesBarsOnlyOnASteadyMove) {
  scratch.set_variable("KVMOUSE", "1");
  constexpr platform::MouseAction kUp{.down = -1};
  constexpr platform::MouseAction kDown{.down = 1};
  constexpr platform::MouseAction kRight{.right = 1};
  // Up breaks off the first two Downs, so the first Right still moves the foreground, from Blue to
  // Green. The four Downs in a row reach the background, where the last Right does the same.
  for (const auto& action :
       {kDown, kDown, kUp, kDown, kRight, kDown, kDown, kDown, kDown, kRight}) {
    use_mouse(action);
  }
  type("<Enter>");
  EXPECT_EQ(pick_colour(ColourParts::ForegroundAndBackground, on(Blue, Blue)), on(Green, Green));
}

TEST_F(CharacterPicker, SkipsBlanksAndRemembersTheLastChoice) {
  // The order of the steps matters, as the picker keeps its last choice between calls. Esc gives
  // no key at all, while F2 is passed on as a key.
  const std::pair<const char*, std::optional<Key>> steps[] = {
      {"<Up><Left><Right*9><Enter>", character_key(U'■'_pc)},
      {"<Down*3><Esc>", std::nullopt},
      {"<Down*2><Right*2><F1> <Enter>", character_key(U'▐'_pc)},
      {"<Down*9><Right*9><Enter>", character_key(U'⌂'_pc)},
      {"ä<Tab>A", character_key('A')},
      {"<F2>", Key::F2},
  };
  for (const auto& [keys, picked] : steps) {
    type(keys);
    EXPECT_EQ(pick_character(), picked) << keys;
  }
}

TEST_F(CharacterPicker, AltF1OffersEveryCharacterToAField) {
  // The first Enter picks the character, the second one ends the input box.
  type("<AltF1><Down*5>").capture(shot).type("<Enter><Enter>");
  EXPECT_EQ(input_box({.prompt = "Sign", .picture = "2X"}).value, "â "_pc);
  EXPECT_EQ(shot.find("131").value().row, 2);

  // Codes 0x20 to 0x7F are skipped. The first row begins with code 1, hence the place code - 1;
  // above it 32 codes share a row, so 131 stands in row 8 + 4 = 12 at column 8 + 2 * 3 = 14.
  for (int code = 1; code < 0xFF; code = code == 0x1F ? 0x80 : code + 1) {
    const int row = code < 0x80 ? 11 : 8 + code / 32;
    const int place = code < 0x80 ? code - 1 : code % 32;
    EXPECT_EQ(shot.cell(8 + 2 * place, row).character, code);
  }
}

}  // namespace
