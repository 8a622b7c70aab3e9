/*
 * Writes the fixed texts around the screens: the date and data set in the background window, and a
 * passing banner in the top row. The background texts belong to a window, while the banner goes
 * over the screen only, so it can be removed by copying the root window's cells back.
 */
#include "contacts/commands/status_line.h"

#include <string>

#include "contacts/screens/screen_windows.h"
#include "runtime/dialogs/data_path.h"
#include "runtime/system/paths.h"
#include "runtime/text/dates.h"
#include "runtime/text/strings.h"
#include "runtime/windows/cells.h"
#include "runtime/windows/window_text.h"

namespace contacts {
namespace {

using namespace runtime;

constexpr int kBannerLastColumn = 78;
constexpr Attribute kBanner = on(White, Red);

void write_status_field(std::string_view text, const PositionTriplet& place) {
  write_window_text(escape_text(text), kKeepAttribute, place.column, place.row,
                    screen_set().background);
}

/// Straight onto the screen, so that it lasts only until those cells are drawn again.
void write_message(std::string_view text, Attribute attribute, int column, int row) {
  write_window_text(text, attribute, column, row, kWholeScreen);
}

}  // namespace

void show_status_line() {
  if (!screen_set().background) return;
  const StatusPositions& places = display_settings().positions;
  const std::string today = today_date();
  // Option 0 of the date's place asks for the long form, any other for the short one.
  write_status_field(places.date.option == 0 ? long_date_text(today) : date_to_display(today),
                     places.date);
  write_status_field(with_backslash(data_path()) + std::string(kApplicationName), places.data_set);
}

void show_banner(std::string_view text, int width) {
  // The bar ends at column 78: a width of 20 starts it at column 59, with the text from column 61.
  // To stay clear of the closing mark, the text may have at most `width` - 3 characters.
  const int column = kBannerLastColumn - width + 1;
  const std::string bar = text_concat_list({"«"_pc, fill_text(width - 2, ' '), "»"_pc});
  write_message(bar, kBlink | kBanner, column, 1);
  write_message(text, kBanner, column + 2, 1);
  platform::show_screen();
}

void remove_banner() {
  // Only the right half, for the clock at the left is in no window.
  const int half = screen_columns() / 2;
  // On 80 columns this restores columns 41 to 80. A banner wider than 38 would start left of that
  // and leave its beginning behind.
  copy_cell_run({.column = half + 1}, half, screen_surface(), root_window()->cells);
}

}  // namespace contacts
