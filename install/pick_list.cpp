/*
 * Lets the user choose from a boxed list by arrow keys or first letter. pick_from_list fills a
 * PickList, places its box by the cursor, leaves the key loop to choose, and turns the chosen
 * index into a code. move_to keeps the current item among the visible ones, and draw relies on
 * that when it picks the lines to show.
 */
#include "install/pick_list.h"

#include <algorithm>
#include <vector>

#include "runtime/dialogs/choice_text.h"
#include "runtime/fields/editor.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"

namespace install {
namespace {

using namespace runtime;

constexpr Attribute kHighlight = on(White, Black);
constexpr int kMostVisible = 23;

struct PickList {
  std::vector<std::string> items;
  Area box;
  int current = 0;
  int first_visible = 0;

  int count() const { return static_cast<int>(items.size()); }
  int visible() const { return box.height - 2; }
};

/// To the right of the cursor and level with it; to its left, or above, where there is no room.
Area box_beside_cursor(int width, int rows) {
  constexpr int kLastColumnOnTheRight = 74;
  const Cursor at = cursor_state();
  // With the cursor in column 40 and row 10, 3 items of width 5 get a box at column 43 and row 9,
  // whose first item is level with the cursor. From column 72 the box goes to column 65 and ends
  // just before the cursor.
  int column = at.column + width > kLastColumnOnTheRight ? at.column - width - 2 : at.column + 3;
  // Row 23 marks that there is no room below: it makes the second test on the rows true, which
  // moves the box up.
  int row = rows + at.row > kMostVisible + 1 ? kMostVisible : at.row - 1;
  if (column + width >= platform::kScreenColumns) column = at.column - width - 1;
  if (rows + row > kMostVisible) row = at.row - rows - 1;
  return {std::max(column, 1), std::max(row, 1), width + 2, rows + 2};
}

void draw(const PickList& list) {
  const Area& box = list.box;
  draw_box(kPickListColour, box);
  for (int line = 0; line < list.visible(); ++line) {
    const int item = list.first_visible + line;
    write_at(list.items[item], item == list.current ? kHighlight : kPickListColour, box.column + 1,
             box.row + 1 + line);
  }
  const bool more_above = list.first_visible > 0;
  const bool more_below = list.first_visible + list.visible() < list.count();
  if (more_above || more_below) {
    const std::string_view mark = !more_below ? "↑"_pc : more_above ? "↕"_pc : "↓"_pc;
    write_at(mark, kPickListColour, box.column + 1, box.bottom());
  }
}

void move_to(PickList& list, int item) {
  list.current = std::clamp(item, 0, list.count() - 1);
  // The window shifts no further than it must: with 23 lines visible from item 0, a move to item
  // 23 makes item 1 the first.
  list.first_visible =
      std::clamp(list.first_visible, list.current - list.visible() + 1, list.current);
}

/// Gives Enter or Esc.
Key choose(PickList& list) {
  for (;;) {
    draw(list);
    const Key key = read_upper_case_key();
    if (key == Key::Enter || key == Key::Esc) return key;
    if (key == Key::Space) continue;
    if (key == Key::Up || key == Key::Down) {
      move_to(list, list.current + (key == Key::Up ? -1 : 1));
      continue;
    }
    const int number =
        is_printable(key) ? choice_by_first_letter(list.items, key_character(key)) : 0;
    // Choices are numbered from 1, and 0 is no match. A match chooses at once, as if Enter had
    // followed.
    if (number != 0) {
      move_to(list, number - 1);
      return Key::Enter;
    }
    beep(Beep::Chirp);
  }
}

}  // namespace

std::string pick_from_list(std::string_view codes, std::string_view texts,
                           Attribute restore_colour) {
  PickList list{.items = padded_choices(texts.empty() ? codes : texts)};
  list.box = box_beside_cursor(static_cast<int>(list.items.at(0).size()),
                               std::min(list.count(), kMostVisible));
  const Key key = choose(list);
  field_editor().last_key = key;
  clear_area(restore_colour, list.box);
  // The index comes from the texts but is used on the codes, so both need the same order: the
  // second line of "Yes|No " gives the N of "Y|N".
  return key == Key::Esc ? "N" : padded_choices(codes).at(list.current);
}

}  // namespace install
