/*
 * Draws menus into their windows and keeps one item highlighted. `draw_menu` opens a window with
 * every item plain, and `highlight_current_item` then repaints just the two items that change. The
 * two share `Menu::highlighted`, which records what the window shows, so a menu must be drawn
 * before its highlight can move. Help windows are built from the image that an item carries.
 */
#include "runtime/menus/drawing.h"

#include "runtime/dialogs/help_box.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_image.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

void write_item_text(const Menu& menu, const MenuItem& item, Attribute attribute) {
  // The blank in front is why the text is written at `column - 1`: the item's own first letter
  // then lands on `column`.
  std::string text = ' ' + item.text;
  text = menu.bar ? text + ' ' : pad_to_width(text, menu.layout.area.width);
  // The arrow takes the last cell: the closing blank in a bar, the end of the padded row in a
  // pull-down.
  if (opens_menu(item)) text.back() = menu.bar ? U'↓'_pc : U'►'_pc;
  write_window_text(text, attribute, item.column - 1, item.row, menu.window);
}

void write_hot_key(const Menu& menu, const MenuItem& item, Attribute attribute) {
  const char letter = hot_key_letter(item);
  if (letter == '\0') return;
  // Both numbers count from 1, hence the - 1: position 3 in a text at column 2 is column 4.
  write_window_text(char_to_str(letter), attribute, item.column + item.hot_key_position - 1,
                    item.row, menu.window);
}

void draw_item(const Menu& menu, const MenuItem& item) {
  if (item_available(item)) {
    write_item_text(menu, item, menu.item_colours.available);
    write_hot_key(menu, item, menu.item_colours.hot_key);
  } else {
    write_item_text(menu, item, menu.item_colours.unavailable);
  }
}

void draw_highlighted_item(const Menu& menu, const MenuItem& item) {
  const ItemColours& colours = menu.item_colours;
  write_item_text(menu, item, colours.highlight);
  // The test is on the kind alone, so an item barred by its level shows its hot key while
  // highlighted.
  if (item.kind != ItemKind::Inactive) {
    write_hot_key(menu, item, platform::on_background_of(colours.hot_key, colours.highlight));
  }
}

}  // namespace

void draw_menu(const MenuSystem& system, Menu* menu) {
  if (menu == nullptr) return;
  if (menu->window != nullptr) {
    bring_window_to_top(menu->window);
    return;
  }
  // The origin is added to a copy, so that opening the menu again does not shift it twice.
  WindowLayout layout = menu->layout;
  layout.area.column += system.origin_column;
  layout.area.row += system.origin_row;
  menu->window = open_window(layout);
  if (menu->window == nullptr) return;

  // The new window shows no highlight, so a pointer left from an earlier opening must not suppress
  // the next one.
  menu->highlighted = nullptr;
  for (const MenuItem& item : menu->items) draw_item(*menu, item);
  set_window_shown(true, menu->window);
}

void close_menu_window(Menu* menu) {
  if (menu != nullptr) close_window(menu->window);
}

void highlight_current_item(MenuSystem& system) {
  Menu* menu = system.current_menu;
  MenuItem* item = system.current_item;
  if (menu == nullptr || item == nullptr || menu->window == nullptr) return;
  if (item == menu->highlighted) return;

  // The old item is redrawn first because neighbours in a bar can share a blank: "File" at column
  // 2 covers columns 1 to 6, and an item at column 7 starts at 6.
  if (menu->highlighted != nullptr) draw_item(*menu, *menu->highlighted);
  draw_highlighted_item(*menu, *item);
  menu->highlighted = item;
}

OwnedWindow open_item_help(const MenuItem& item) {
  OwnedWindow help;
  if (!item.help_image.empty()) {
    ByteReader image(item.help_image);
    read_window_from_file(image, help);
  }
  return help;
}

void show_menu_item_help(const MenuSystem& system) {
  if (system.current_item == nullptr) return;
  const OwnedWindow help = open_item_help(*system.current_item);
  show_help_window(help);
}

}  // namespace runtime
