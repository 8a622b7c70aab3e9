/*
 * Lets the user pick one item from a list in a pop-up box and hands back its number and code.
 * `run_choose_box` does the work: it splits the texts, opens a box placed by the cursor, and
 * leaves `let_user_choose` to draw and read keys until one ends it. `choose_from_list` and
 * `choose_with_title` wrap it for a field and for a titled list. The settings are program state
 * that is read while the box runs, so they must be set before it opens.
 */
#include "runtime/dialogs/choose_box.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/override.h"
#include "platform/state.h"
#include "runtime/dialogs/choice_text.h"
#include "runtime/dialogs/colours.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/start_up.h"
#include "runtime/fields/editor.h"
#include "runtime/fields/settings.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/help_windows.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr std::string_view kTitle = "Choose";
// 6 + 2 = 8 columns, however short the items are.
constexpr int kNarrowestBox = static_cast<int>(kTitle.size()) + 2;

/// Items are counted from 1.
struct ChooseBox {
  std::vector<std::string> items;
  OwnedWindow window;
  int current = 1;
  int top = 1;  ///< the item on the first row

  int count() const { return static_cast<int>(items.size()); }
  // Needs an open window, so it may be called only after `open_box` has succeeded.
  int bottom() const { return top + window->area.height - 1; }
};

/// Right of the field that the cursor is in, else left of it, else in the middle.
Area place_box(int width, int height, int code_width) {
  // On 80 columns, with a box 20 wide and codes of 3, a cursor in column 10 puts the box at 14.
  // From column 60 it would start at 64 and need 85 columns, so it goes left, to 60 - 20 - 1 = 39.
  const Cursor cursor = cursor_state();
  int column = cursor.column + code_width + 1;
  if (column + width + 1 > screen_columns()) {
    column = cursor.column - width - 1;
    if (column == 0 || column == 1) column = (screen_columns() - width) / 2;
  }
  // Keeps a row free above and below the box. With 25 rows and a height of 5, cursor row 19 just
  // fits (19 + 5 + 1 = 25); row 20 does not, and the box moves to row 10.
  const bool row_fits = cursor.row > 1 && cursor.row + height + 1 <= screen_rows();
  const int row = row_fits ? cursor.row : (screen_rows() - height) / 2;
  return {std::max(column, 1), row, width, height};
}

OwnedWindow open_box(const std::vector<std::string>& items, int code_width) {
  // With fewer than two items there is nothing to choose, and the empty window tells
  // `run_choose_box` to skip the dialog.
  if (items.size() < 2) return {};
  // The items are already padded to one length, so the first gives the width of all.
  const int width = std::max(static_cast<int>(items.front().size()), kNarrowestBox);
  const int height = std::min(static_cast<int>(items.size()), screen_rows() - 2);
  return open_window({
      .area = place_box(width, height, code_width),
      .colours = kDialogColours,
      .title = kTitle,
  });
}

void draw_choice_rows(const ChooseBox& box) {
  const Area& area = box.window->area;
  // The height never exceeds the item count and `step` keeps `top` in range, so each row has an
  // item.
  for (int item = box.top; item <= box.bottom(); ++item) {
    const Attribute colour =
        item == box.current ? field_settings().attributes.field : kDialogColours.fill;
    write_window_text(pad_to_width(box.items[item - 1], area.width), colour, 1, item - box.top + 1,
                      box.window);
  }
  // The marks go on the row below the area. For 40 items in 23 rows they are ─↓ at the top and,
  // once `top` is 18, ↑─; the ─ overwrites an arrow that no longer applies.
  if (box.count() > area.height) {
    const std::string marks{box.top > 1 ? U'↑'_pc : U'─'_pc,
                            box.bottom() < box.count() ? U'↓'_pc : U'─'_pc};
    write_window_text(marks, kKeepAttribute, area.column + 3, area.bottom() + 1, kWholeScreen);
  }
}

// Meant for steps of one, as the view scrolls by the same amount. With 5 rows and `top` 1, Down
// from item 5 makes item 6 current and `top` 2. At either end the clamp leaves both unchanged.
void step(ChooseBox& box, int items) {
  box.current = std::clamp(box.current + items, 1, box.count());
  if (box.current < box.top || box.current > box.bottom()) box.top += items;
}

// Leaves `top` alone even if the item is out of view, which is fine only because the caller ends
// the box at once, without drawing again.
bool select_by_first_letter(ChooseBox& box, Key key) {
  const int item = choice_by_first_letter(box.items, key_character(key));
  if (item != 0) box.current = item;
  return item != 0;
}

/// Returns the key that ended the box; a first letter counts as Enter.
Key let_user_choose(ChooseBox& box) {
  const ChooseSettings& settings = choose_settings();
  for (;;) {
    draw_choice_rows(box);
    switch (const Key key = read_key()) {
      case Key::Enter:
      case Key::F10: return key;
      // Ignored here, as it would otherwise go to the first-letter search below.
      case Key::Space: break;
      case Key::Up: step(box, -1); break;
      case Key::Down: step(box, +1); break;
      case Key::F1:
        if (settings.help) settings.help();
        break;
      default:
        // When Esc is not allowed, it is handled like any other key that has no case.
        if (key == Key::Esc && settings.escape_allowed) return key;
        if (select_by_first_letter(box, key)) return Key::Enter;
        beep(Beep::Chirp);
    }
  }
}

}  // namespace

ChooseSettings& choose_settings() { return platform::program_state<ChooseSettings>(); }

void init_choose_module() { init_ui_runtime(); }

void choose_help() {
  const OwnedWindow help = choose_help_window();
  show_help_window(help);
}

int run_choose_box(std::string_view codes, std::string_view descriptions, std::string& target) {
  const std::vector<std::string> code_list = padded_choices(codes);
  const int code_width = code_list.empty() ? 0 : static_cast<int>(code_list.front().size());

  // Descriptions and codes are matched by position; without descriptions the codes themselves are
  // shown.
  ChooseBox box{.items = descriptions.empty() ? code_list : padded_choices(descriptions)};
  box.window = open_box(box.items, code_width);
  if (box.window) {
    set_window_shown(true, box.window);
    const Key key = let_user_choose(box);
    if (choose_settings().escape_allowed) field_editor().last_key = key;
    // There may be more descriptions than codes: choosing the third of three with two codes gives
    // an empty `target`, and so a result of 0.
    const bool has_code = key != Key::Esc && std::cmp_less_equal(box.current, code_list.size());
    target = has_code ? code_list[box.current - 1] : "";
  }
  // If no box opened, `target` still has the caller's value, and the result is 1 unless that is
  // empty.
  return target.empty() ? 0 : box.current;
}

// The returned text and the step back in the field number are the same whatever the user did; only
// `target` tells the outcome.
std::string_view choose_from_list(std::string_view codes, std::string_view descriptions,
                                  std::string& target) {
  run_choose_box(codes, descriptions, target);
  --field_editor().field_number;
  return "ERROR";
}

int choose_with_title(int row, std::string_view title, std::string_view choices,
                      std::function<void()> help) {
  const int length = static_cast<int>(title.size());
  const int column = (screen_columns() - length) / 2;
  const OwnedWindow heading =
      open_window({.area = {column, row, length, 1}, .colours = kDialogColours});
  if (heading) {
    write_window_text(title, kKeepAttribute, 1, 1, heading);
    set_window_shown(true, heading);
  }
  const int list_length = static_cast<int>(normalize_choices(choices).size());
  // `place_box` reads the cursor, so it must be moved before the box opens. For a title of 10 on
  // 80 columns and "Yes|No", padded to 7 characters, it goes to column 35 + 10 - 7 = 38, and the
  // box opens at 38 + 3 + 1 = 42.
  move_cursor(std::max(column + length - list_length, 1), row + 3);

  const platform::Override settings(choose_settings(),
                                    {.escape_allowed = true, .help = std::move(help)});
  // Starts empty, so that Esc and a list too short for a box both return 0. The code itself is
  // dropped; the caller gets only the number.
  std::string code;
  return run_choose_box(choices, "", code);
}

}  // namespace runtime
