/*
 * Pops up the description of a screen's current record, wrapped to the width of a box. The box is
 * filled before it is shown, and it closes when the function returns. If it cannot be opened, the
 * function returns at once without waiting.
 */
#include "contacts/screens/description.h"

#include "contacts/records/current.h"
#include "contacts/screens/field_texts.h"
#include "runtime/dialogs/popup.h"
#include "runtime/input/keyboard.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

constexpr Area kBox{39, 9, 38, 13};
constexpr Area kText{4, 2, 32, 10};
constexpr Attribute kPaper = on(Black, LightGrey);

// Blanks the first and last columns, corners included, so that the double frame stays only along
// the top and bottom.
void clear_description_edges(Window* box) {
  for (int row = 1; row <= kBox.height; ++row) {
    for (const int column : {1, kBox.width}) write_window_text(" ", kPopupFrame, column, row, box);
  }
}

}  // namespace

void show_item_description(Screen screen) {
  const OwnedWindow box = open_window({.area = kBox,
                                       .colours = {kPaper, kPopupFrame, kShadow},
                                       .frame = kDoubleFrame,
                                       .title = popup_title("Highlighted Item Description")});
  if (!box) return;
  clear_description_edges(box);
  const std::string description = field_text(item_fields(shown_file(screen)).description);
  int row = kText.row;
  for (const std::string& line : word_wrap_text(description, kText.width)) {
    // The description is the user's own text, so it is escaped to be shown as it was typed.
    write_window_text(escape_text(line), kPaper, kText.column, row++, box);
  }
  set_window_shown(true, box);
  wait_for_key();
}

}  // namespace contacts
