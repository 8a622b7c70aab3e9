/*
 * Shows the job's fields in a grid, page by page, and lets the user build the order of output. A
 * slot is a field's place in the job's list, and the order holds slots, so a field's number on the
 * screen is its position in that vector. Each key redraws the page, may change the order, and then
 * moves the cursor if a field is there. The caller's vector is changed directly, and Esc does not
 * restore it.
 */
#include "transfer/export/field_selection.h"

#include <algorithm>

#include "runtime/input/keyboard.h"
#include "runtime/text/numbers.h"
#include "transfer/export/criteria_checks.h"
#include "transfer/export/keys.h"
#include "transfer/shell/field_grid.h"
#include "transfer/shell/messages.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr FieldGrid kGrid{.first = {3, 4}, .columns = 3, .column_distance = 26};
constexpr int kRows = FieldGrid::kRows;
constexpr int kPageSlots = kGrid.page_length();
// Slots run down one column and on into the next, so this is the distance between the first and
// last columns of a row.
constexpr int kToLastColumn = kPageSlots - kRows;

constexpr Position kFileNameAt{44, 2};
constexpr Position kMoreAboveAt{5, 2};
constexpr Position kMoreBelowAt{70, 2};
// Of the 26 positions from one column to the next, the number takes 21 to 23 and the next column's
// left arrow takes 25.
constexpr int kNumberDistance = 21;
constexpr int kNumberWidth = 3;

/// Where a key would take the cursor, whether or not a field is there.
int slot_reached(int slot, Key key) {
  // Edges are judged by the place on the page, but the steps apply to the slot, so the arrow keys
  // stay on the page. If kRows were 10, Left from place 3 would give 22, in the last column one
  // row up, and Right would lead back.
  const int place = kGrid.place_on_page(slot);
  const bool is_first = place == 0;
  const bool is_last = place == kPageSlots - 1;
  switch (key) {
    case Key::Up: return is_first ? slot : slot - 1;
    case Key::Down: return is_last ? slot : slot + 1;
    case Key::Left:
      if (place >= kRows) return slot - kRows;
      return is_first ? slot : slot - 1 + kToLastColumn;  // the end of the row above
    case Key::Right:
      if (place < kToLastColumn) return slot + kRows;
      return is_last ? slot : slot + 1 - kToLastColumn;  // the start of the row below
    // This is negative on the first page, and PgDn may go past the last field; the caller then
    // keeps the cursor where it is.
    case Key::PgUp: return kGrid.page_start(slot) - kPageSlots;
    case Key::PgDn: return kGrid.page_start(slot) + kPageSlots;
    case Key::F5: return 0;
    default: return slot;
  }
}

void draw_slot(const ExportJob& job, const FieldOrder& order, int slot, bool is_current,
               Window* window) {
  const Position at = kGrid.position_of(slot);
  const auto found = std::find(order.begin(), order.end(), slot);
  // With the order {4, 0}, slot 4 gets number 1, slot 0 gets 2, and the others get 0.
  const int number = found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
  const Attribute attribute = number > 0 ? emphasis() : window->colours.fill;

  write_text(field_name_text(&job.fields[slot]), at, window, attribute);
  write_text(long_to_text(number, kNumberWidth), at.moved(kNumberDistance), window);
  if (!is_current) return;
  write_text("►"_pc, at.moved(-1), window, emphasis());
  write_text("◄"_pc, at.moved(kLongestFieldName), window, emphasis());
}

void draw_page(const ExportJob& job, const FieldOrder& order, int cursor,
               const ShownScreen& screen) {
  const int count = static_cast<int>(job.fields.size());
  const int first = kGrid.page_start(cursor);
  screen.clear_values();
  write_text(job.source.file().name, kFileNameAt, screen);
  if (first > 0) write_text("More↑"_pc, kMoreAboveAt, screen);
  // A list that exactly fills the page has nothing below, hence the strict comparison.
  if (first + kPageSlots < count) {
    write_text("More↓"_pc, kMoreBelowAt, screen, screen->colours.fill | kBlink);
  }
  for (int slot = first; slot < std::min(first + kPageSlots, count); ++slot) {
    draw_slot(job, order, slot, slot == cursor, screen);
  }
}

}  // namespace

bool select_export_fields(const ExportJob& job, FieldOrder& order) {
  const ShownScreen screen(Screen::FieldSelection);
  // This also guards Enter when the list is empty and the cursor stands on no field.
  const auto has_field = [&](int slot) { return slot >= 0 && slot < std::ssize(job.fields); };

  for (int cursor = 0;;) {
    draw_page(job, order, cursor, screen);
    const Key key = read_key();
    close_error_line();
    switch (key) {
      case Key::Esc: return false;
      case Key::F1: show_help(Help::FieldSelection); break;
      case Key::F5: order.clear(); break;
      case Key::Enter:
        // Enter takes a field out or, if nothing was erased, appends it, so no slot is added
        // twice. From {0, 1, 2}, Enter on slot 1 gives {0, 2}, and again {0, 2, 1}.
        if (has_field(cursor) && std::erase(order, cursor) == 0) order.push_back(cursor);
        break;
      case Key::F10:
        if (!order.empty()) return true;
        show_error_line(kNoFieldsSelected);
        break;
      default: break;
    }
    if (const int reached = slot_reached(cursor, key); has_field(reached)) cursor = reached;
  }
}

}  // namespace transfer
