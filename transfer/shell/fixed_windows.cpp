/*
 * Builds the fixed screens and help boxes into two window sets and shows them on demand.
 * build_all_windows must run before the first ShownScreen, because asking for a screen that was
 * not built ends the program. A ShownScreen borrows its window from the set and, when it goes,
 * puts back the title and the cells it found, so that the next use starts from the same picture.
 */
#include "transfer/shell/fixed_windows.h"

#include <exception>
#include <string>

#include "platform/program.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/fields/settings.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"
#include "transfer/shell/colours.h"
#include "utility_runtime/window_sets.h"

namespace transfer {
namespace {

using namespace runtime;
using utility_runtime::help_window_set;
using utility_runtime::screen_window_set;

constexpr WindowColours kScreenAsBuilt{on(White, Green), on(Yellow, Green), kShadow};
constexpr WindowColours kHelpAsBuilt{on(White, Cyan), on(Yellow, Cyan), kShadow};
constexpr Cell kBackground{U'░'_pc, on(White, Blue)};

std::string joined_to_frame(std::string_view title) {
  return title.empty() ? "" : text_concat_list({"┤"_pc, title, "├"_pc});
}

template <class Slot>
void build(const std::vector<FixedWindow<Slot>>& listed, WindowColours colours, WindowSet& set) {
  for (const FixedWindow<Slot>& fixed : listed) {
    // The enum's number is the index in the set, and at() throws for one beyond it. If two tables
    // list the same slot, the later window stays.
    OwnedWindow& window = set.windows.at(static_cast<std::size_t>(fixed.slot));
    window = open_picture_window(
        {.area = fixed.area, .colours = colours, .title = joined_to_frame(fixed.title)},
        fixed.picture);
    // A window that could not be opened leaves its slot empty without a message. For a screen,
    // built_screen ends the program once that slot is asked for.
    if (!window) continue;
    for (const Highlight& cells : fixed.highlights) {
      fill_window_attr(cells.length, cells.attribute, cells.column, cells.row, window);
    }
  }
}

void set_background(WindowSet& screens) {
  screens.fill_character = display_settings().background_fill = kBackground.character;
  screens.fill_attribute = root_window()->colours.fill = kBackground.attribute;
  screens.rows_needed = platform::kStandardRows;
}

Window* built_screen(Screen slot) {
  Window* window = screen_window_set().window(static_cast<int>(slot));
  if (window == nullptr) platform::fail_program("There was no memory for one of the screens");
  return window;
}

}  // namespace

void build_all_windows(std::initializer_list<WindowTable> tables) {
  free_screen_set(screen_window_set());
  free_screen_set(help_window_set());
  set_background(screen_window_set());
  for (const WindowTable& table : tables) {
    build(table.screens, kScreenAsBuilt, screen_window_set());
    build(table.help, kHelpAsBuilt, help_window_set());
  }
  // Comes last, because the loop opens the windows in the as-built colours and only this step
  // brings in the user's.
  recolour_fixed_windows();
}

void recolour_fixed_windows() {
  const Colours& chosen = colours();
  utility_runtime::recolour_window_set(screen_window_set(), chosen.screen_text,
                                       chosen.screen_frame);
  utility_runtime::recolour_window_set(help_window_set(), chosen.help_text, chosen.help_frame);
}

// The copy in as_built_ is taken before the title is replaced, so the destructor can bring back
// the screen's own. It reads window_, which therefore has to stay declared ahead of it.
ShownScreen::ShownScreen(Screen slot, std::string_view title)
    : window_(built_screen(slot)), as_built_(*window_) {
  if (!title.empty()) window_->title = joined_to_frame(title);
  bring_window_to_top(window_);
  set_window_shown(true, window_);
}

ShownScreen::~ShownScreen() {
  // A program that is ending leaves its last screen as it is, and may have closed the window.
  if (std::uncaught_exceptions() > 0) return;
  // The window is hidden first, so that the user does not see the title and the cells change back.
  set_window_shown(false, window_);
  window_->title = as_built_.title;
  clear_values();
}

// Puts back the cells as they were when this object was made, which removes everything written
// since, highlights included.
void ShownScreen::clear_values() const {
  window_->cells = as_built_.cells;
  refresh_window(window_);
}

void show_help(Help slot) { show_help_window(help_window_set().window(static_cast<int>(slot))); }

Attribute emphasis() { return field_settings().attributes.editing; }

}  // namespace transfer
