/*
 * Keeps the pile of screen windows and fills them from the files' current records. Its own state
 * is just the depth of the pile; the highlighted row of a list is in its `ListView`, which drawing
 * corrects to fit the records found. A list is drawn by stepping away from the current record on
 * both sides, returning to it, and then lending each row's record to the drawing code in turn.
 * Screen changes go through `switch_screen`, which adjusts the pile before it redraws the top.
 */
#include "contacts/commands/screen_stack.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "contacts/records/browse.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/drawing.h"
#include "contacts/screens/edit_loop.h"
#include "contacts/screens/screen_windows.h"
#include "platform/override.h"
#include "platform/state.h"
#include "runtime/input/sound.h"

namespace contacts {
namespace {

using namespace runtime;

struct ScreenStack {
  int depth = 1;  ///< the number of windows shown
};

int& window_depth() { return platform::program_state<ScreenStack>().depth; }

/// Up to `count` records on one side of the current one, nearest first.
std::vector<RecordNumber> neighbours(FileId file, Neighbour side, int count) {
  std::vector<RecordNumber> numbers;
  // The steps start from the current record, so the file is first put back on it. If that fails
  // there is no place to start from, and the list is empty.
  if (!reposition_current(file)) return numbers;
  while (std::ssize(numbers) < count && step_in_set(side, file)) {
    numbers.push_back(current_number(file));
  }
  // `step_in_set` has moved the position; this undoes it, so a caller can go on to ask for the
  // other side.
  reposition_current(file);
  return numbers;
}

/// The records that a list shows, from the top. It brings the view into line with them.
std::vector<RecordNumber> visible_records(FileId file) {
  ListView& view = list_view(file);
  // Suppose the highlight is on row 5 but only two records come before the current one: the row
  // becomes 3, and up to 14 - 3 = 11 are fetched from below, which fills the 14 rows.
  std::vector<RecordNumber> rows = neighbours(file, Neighbour::Previous, view.row - 1);
  std::reverse(rows.begin(), rows.end());
  view.row = static_cast<int>(rows.size()) + 1;

  // A buffer with origin 0 gets no row of its own.
  if (buffer_origin(file) != 0) rows.push_back(buffer_origin(file));
  const std::vector<RecordNumber> below = neighbours(file, Neighbour::Next, kListRows - view.row);
  rows.insert(rows.end(), below.begin(), below.end());

  view.top_record = rows.empty() ? 0 : rows.front();
  view.rows_drawn = static_cast<int>(rows.size());
  return rows;
}

void draw_rows(FileId file, std::vector<RecordNumber> rows) {
  // The spare rows get record number 0. A number that cannot be read is drawn as an empty record,
  // which wipes what an earlier, longer list left there.
  rows.resize(kListRows);
  int row_offset = 0;
  for (const RecordNumber number : rows) {
    // Stands in as the current record just for this row; the real one is back at the end of each
    // turn.
    const platform::Override shown(current_record(file),
                                   table(file).read(number).value_or(Record(file)));
    draw_screen_layer(file, screen_of(file), row_offset++);
  }
}

void draw_list(FileId file) {
  const ListView& view = list_view(file);
  if (view.rows_per_screen == 1) {
    draw_screen_layer(file, screen_of(file), view.row - 1);
  } else {
    draw_rows(file, visible_records(file));
  }
}

// Hides from the top down and shows from the bottom up. From depth 5 to 2 it hides windows 5, 4
// and 3; from 2 to 4 it shows 3 and then 4.
void show_windows_up_to(int level) {
  int& depth = window_depth();
  while (depth > level) set_window_shown(false, screen_set().window(depth--));
  while (depth < level) set_window_shown(true, screen_set().window(++depth));
}

}  // namespace

void redraw_level(int level) {
  const Screen screen = screen_numbered(level);
  Window* const window = screen_window(screen);
  if (!record_layer().display || window == nullptr) return;
  {
    // Writing into a shown window would also write over the windows that lie on it.
    const platform::Override hidden(window->shown, false);
    // Fields of all seven files with a screen may lie on this window, so each file's layer is
    // drawn; only the screen's own file can appear as a list.
    for (int number = 1; number <= kScreenCount; ++number) {
      const FileId layer = file_numbered(number);
      if (layer == shown_file(screen)) {
        draw_list(layer);
      } else {
        draw_screen_layer(layer, screen);
      }
    }
  }
  // Has to stay outside the block, where `shown` has its real value again.
  refresh_window(window);
}

void redraw_top() { redraw_level(window_depth()); }

void redraw_all() {
  for (int level = 1; level <= window_depth(); ++level) redraw_level(level);
}

// Follows the chain from file to file: the schedule leads to the contact screen, which has no
// dependent, and there it stops. A circle in `kFileDefinitions` would keep this loop running for
// good.
void redraw_dependents(Screen screen) {
  while (const auto dependent = definition(shown_file(screen)).dependent_screen) {
    screen = *dependent;
    redraw_level(window_level(screen));
  }
}

void place_in_list(FileId file) {
  if (!is_list(file)) return;
  // Asks for the last row, and `visible_records` lowers it to what the set allows: with three
  // records before the current one, the row ends up as 4. Its result is not needed here, and
  // nothing is drawn.
  list_view(file).row = kListRows;
  visible_records(file);
}

void highlight_row_for_new_record(FileId file) {
  // Fetched before the row moves, because `visible_records` would set the row back to the current
  // record's place.
  const std::vector<RecordNumber> rows = visible_records(file);
  ListView& view = list_view(file);
  // With 5 rows drawn the highlight goes to row 6. With 14 drawn it goes from row 9 to 14, and
  // from 14 to 1.
  view.row = view.row == kListRows ? 1 : std::min(view.rows_drawn + 1, kListRows);
  draw_rows(file, rows);
}

void switch_screen(ScreenStep step) {
  RecordLayer& layer = record_layer();
  const int number = screen_number(layer.current_screen) + static_cast<int>(step);
  // A step past either end still goes on with the nearest screen: 7 + 1 = 8 beeps and is brought
  // back to 7.
  if (number < 1 || number > kScreenCount) beep(Beep::Refusal);
  const Screen screen = screen_numbered(std::clamp(number, 1, kScreenCount));
  layer.current_screen = screen;
  layer.display = true;
  category_hint_given() = false;

  // On the way up, the old top is brought up to date first, since it will lie under the new
  // windows and the last redraw below covers only the new top.
  if (window_level(screen) > window_depth()) redraw_top();
  show_windows_up_to(window_level(screen));
  if (!is_consistent(current_file())) first_in_set(current_file());
  const platform::Override switching(layer.switching, true);
  redraw_top();
}

void go_to_screen(Screen screen) {
  record_layer().current_screen = screen;
  switch_screen();
}

}  // namespace contacts
