/*
 * Converts between the bytes of a menu file and a `MenuFile`. Reading goes straight through:
 * version, screen settings, two optional window images, then menus, each followed by its items.
 * The reader is checked at the end of the head and after each menu record and item, so a cut-off
 * file yields what came before the cut. Writing uses the newest layout only. Each read function
 * and its writing partner must keep the same field order, as the format has no field names.
 */
#include "runtime/menus/menu_file.h"

#include <utility>

#include "runtime/text/bytes.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_image.h"

namespace runtime {
namespace {

// A length byte of 5, then five characters: 6 bytes in all.
constexpr std::string_view kVersionMark = "\005VER02";
// Stands for files that have no mark.
constexpr int kFirstVersion = 1;

/// The order in which the file has the status positions.
constexpr PositionTriplet StatusPositions::*kPositionOrder[] = {
    &StatusPositions::data_set, &StatusPositions::date, &StatusPositions::clock,
    &StatusPositions::lock_keys};

int read_version(ByteReader& file) {
  // Read through a copy, so `file` stays at its start; without a mark, the first byte already
  // belongs to the head.
  const std::string_view mark = ByteReader(file).bytes(kVersionMark.size());
  // The empty case must be tested first, because `substr(1, 3)` throws on an empty view. Only the
  // letters "VER" are compared, so other version numbers are recognised too.
  if (mark.empty() || mark.substr(1, 3) != kVersionMark.substr(1, 3)) return kFirstVersion;
  file.skip(mark.size());
  // What follows the length byte and "VER" is the number: "02" gives 2.
  return leading_integer(mark.substr(4));
}

/// A flag, and behind a set one a window image.
std::string read_flagged_image(ByteReader& file) {
  if (file.u8() == 0) return {};
  // The copy remembers where the image begins. If it starts at offset 40 and the skip ends at 100,
  // the 60 bytes between are kept unparsed.
  ByteReader image = file;
  skip_window_image(file);
  return std::string(image.bytes(file.offset() - image.offset()));
}

void write_flagged_image(ByteWriter& file, std::string_view image) {
  // An empty image comes out as the single byte 0.
  file.u8(image.empty() ? 0 : 1).bytes(image);
}

MenuItem read_item(ByteReader& file, int version) {
  MenuItem item;
  item.column = file.u8();
  item.row = file.u8();
  item.level = file.u8();
  item.hot_key_position = file.u8();
  // Any letter is accepted and kept; one that is not in `ItemKind` neither opens a menu nor counts
  // as inactive.
  item.kind = ItemKind{file.character()};
  // The first version has no such byte. The level then stays 0, which is within the limit for
  // everybody.
  if (version != kFirstVersion) item.second_level = file.u8();
  item.first_note = file.counted_text();
  item.target = file.counted_text();
  item.extra = file.character();
  item.second_note = file.counted_text();
  item.text = file.counted_text();
  item.shortcut = file.bytes(kShortcutLength);
  item.help_image = read_flagged_image(file);
  return item;
}

void write_item(ByteWriter& file, const MenuItem& item) {
  file.u8(item.column).u8(item.row).u8(item.level).u8(item.hot_key_position);
  // The second level is written unconditionally because the mark in front of the file announces
  // version 2.
  file.u8(static_cast<char>(item.kind)).u8(item.second_level);
  file.counted_text(item.first_note).counted_text(item.target).u8(item.extra);
  file.counted_text(item.second_note).counted_text(item.text);
  // The short-cut has no length byte, so it must fill exactly 3 characters.
  file.bytes(fit_to_width(item.shortcut, kShortcutLength));
  write_flagged_image(file, item.help_image);
}

/// Gives the number of items that follow.
int read_menu_record(ByteReader& file, Menu& menu) {
  // The head supplies the layout, and with it the menu's number.
  menu.layout = read_window_head(file);
  if (menu.layout.title.text().empty()) menu.layout.title_position = TitlePosition::TopCentre;
  menu.item_colours.available = file.u8();
  menu.item_colours.unavailable = file.u8();
  menu.item_colours.hot_key = file.u8();
  // One byte goes unused; `write_menu` puts a zero there.
  file.skip(1);
  const int item_count = file.u8();
  menu.bar = file.u8() != 0;
  menu.item_colours.highlight = file.u8();
  return item_count;
}

void write_menu(ByteWriter& file, const Menu& menu) {
  const ItemColours& colours = menu.item_colours;
  write_window_head(file, menu.layout);
  file.u8(colours.available).u8(colours.unavailable).u8(colours.hot_key).zeros(1);
  // The count takes one byte, which limits a menu to 255 items.
  file.u8(menu.items.size()).u8(menu.bar ? 1 : 0).u8(colours.highlight);
  for (const MenuItem& item : menu.items) write_item(file, item);
}

std::vector<MenuItem> read_menu_items(ByteReader& file, int version, int count) {
  std::vector<MenuItem> items;
  while (std::ssize(items) < count) {
    MenuItem item = read_item(file, version);
    // An item cut short is dropped and the whole ones stay: if the bytes end in the fourth of five
    // items, three are returned.
    if (!file.ok()) break;
    items.push_back(std::move(item));
  }
  return items;
}

void skip_menu_items(ByteReader& file, int version, int count) {
  // Items vary in length and the file does not store their total size, so they must be read to be
  // passed over.
  read_menu_items(file, version, count);
}

std::vector<Menu> read_menus(ByteReader& file, int version, MenuRange range) {
  if (range.first == 0) range.first = MenuRange{}.first;
  if (range.count == 0) range.count = MenuRange{}.count;

  std::vector<Menu> menus;
  // The file does not say how many menus it has, so running out of bytes is the normal end.
  // Skipped menus do not use up the count: from menus 5, 10, 3, 12 and 20, a range of 2 from 10
  // keeps 10 and 12.
  while (std::ssize(menus) < range.count) {
    Menu menu;
    const int item_count = read_menu_record(file, menu);
    if (!file.ok()) break;
    if (menu.number() < range.first) {
      skip_menu_items(file, version, item_count);
    } else {
      menu.items = read_menu_items(file, version, item_count);
      // A menu whose items were cut short is still kept; the next record then fails and ends the
      // loop.
      menus.push_back(std::move(menu));
    }
  }
  return menus;
}

/// The first position counts from the window's corner, the second from the screen's.
void drop_positions_outside(const Area& area, PositionTriplet& in_window,
                            PositionTriplet& on_screen) {
  // Column 0 means switched off. In a window 78 wide and 3 high, column 79 or row 4 is outside.
  if (in_window.column > area.width || in_window.row > area.height) in_window.column = 0;
  if (on_screen.column < area.column || on_screen.column > area.right() ||
      on_screen.row < area.row || on_screen.row > area.bottom()) {
    on_screen.column = 0;
  }
}

}  // namespace

std::optional<MenuFile> parse_menu_file(std::string_view bytes, MenuRange range) {
  ByteReader file(bytes);
  const int version = read_version(file);

  MenuFile parsed;
  // A stored 1 leaves the default of 25 rows.
  if (const int rows = file.u8(); rows != 1) parsed.rows_needed = rows;
  parsed.background.character = file.character();
  parsed.background.attribute = file.u8();
  for (const auto position : kPositionOrder) {
    parsed.positions.*position = read_position_triplet(file);
  }
  parsed.top_line_image = read_flagged_image(file);
  parsed.bottom_line_image = read_flagged_image(file);
  // One check covers the whole head. From here on, missing bytes only shorten the list of menus.
  if (!file.ok()) return std::nullopt;

  parsed.menus = read_menus(file, version, range);
  return parsed;
}

StatusPositions usable_positions(StatusPositions positions, const Area& top_line,
                                 const Area& bottom_line) {
  // The argument order matters: the date and the data set count from their window's corner, the
  // clock and the lock keys from the screen's.
  drop_positions_outside(top_line, positions.date, positions.clock);
  drop_positions_outside(bottom_line, positions.data_set, positions.lock_keys);
  return positions;
}

std::string menu_file_bytes(const MenuFile& file) {
  ByteWriter out;
  out.bytes(kVersionMark).u8(file.rows_needed);
  out.u8(file.background.character).u8(file.background.attribute);
  for (const auto position : kPositionOrder) write_position_triplet(out, file.positions.*position);
  write_flagged_image(out, file.top_line_image);
  write_flagged_image(out, file.bottom_line_image);
  // Menus follow one another to the end with no count or end mark, so nothing may be written after
  // them.
  for (const Menu& menu : file.menus) write_menu(out, menu);
  return out.written();
}

}  // namespace runtime
