/*
 * Keeps the stack of open windows and the picture they make. The stack holds the owning pointers,
 * while an `OwnedWindow` watches its window and closes it through `close`. The root window's cells
 * are the background image, which must contain the shown windows below the top one but not the top
 * itself. Changes to the top window can therefore be drawn directly, while changes further down,
 * or a new top, need the image brought up to date.
 */
#include "runtime/windows/window_manager.h"

#include <exception>

#include "platform/state.h"
#include "runtime/system/memory.h"
#include "runtime/windows/drawing.h"

namespace runtime {
namespace {

Window make_root_window() {
  Window root({.area = {1, 1, screen_columns(), platform::kMostRows},
               .colours = {kPlainBlank.attribute},
               .frame = Frame("        ")});
  root.shown = true;
  return root;
}

struct Desktop {
  std::vector<std::shared_ptr<Window>> stack;  ///< bottom first; owners only watch these
  Window root = make_root_window();
};

Desktop& desktop() { return platform::program_state<Desktop>(); }

// The window must be on the stack, as the place found is used at once. The caller gets the owning
// pointer: `close` drops it, which frees the window, and `bring_window_to_top` pushes it back.
std::shared_ptr<Window> take_from_stack(const Window* window) {
  auto& stack = desktop().stack;
  const auto place = std::find_if(stack.begin(), stack.end(),
                                  [&](const auto& open) { return open.get() == window; });
  std::shared_ptr<Window> taken = std::move(*place);
  stack.erase(place);
  return taken;
}

void fill_background_image(Cell fill) {
  std::vector<Cell>& image = root_window()->cells;
  fill_cells(image.size(), fill, image);
}

void rebuild_background_image() {
  fill_background_image({display_settings().background_fill, root_window()->colours.fill});
  for (const auto& window : desktop().stack) {
    if (window->shown && window.get() != top_window()) draw_window(*window, background_surface());
  }
}

/// Shows whatever now belongs in the place of a window that is not on top.
void redraw_place_of(const Window& window) {
  // Serves hiding and refreshing alike, because the rebuild goes by `shown`: a window just hidden
  // is left out, a refreshed one is drawn in. It must come before the erasing, which needs the new
  // image.
  rebuild_background_image();
  erase_window_area(window);
  const Window* top = top_window();
  if (top != nullptr && top->shown && windows_overlap(*top, window)) {
    draw_window(*top, screen_surface());
  }
}

bool can_open(const Area& area) {
  if (area.empty() || area.width > screen_columns() || area.height > screen_rows()) return false;
  const std::size_t bytes = sizeof(Window) + sizeof(Cell) * area.width * area.height;
  return !display_settings().profile.refuse_without_memory || largest_heap_block(bytes) == bytes;
}

void close(Window* window) {
  if (window == nullptr) return;
  // Hidden while still on the stack, because `set_window_shown` compares it with the top window to
  // choose how to erase it.
  set_window_shown(false, window);
  const bool was_on_top = window == top_window();
  take_from_stack(window);
  if (const Window* top = top_window()) {
    // The window that is now on top was part of the image until now and has to come out of it.
    if (was_on_top) rebuild_background_image();
    move_cursor(top->cursor.column, top->cursor.row);
  }
}

}  // namespace

OwnedWindow& OwnedWindow::operator=(OwnedWindow&& other) noexcept {
  if (this != &other) {
    // The old window goes before the new one is taken over. Assigning an owner to itself must not
    // get here, or it would close its own window.
    close(get());
    window_ = std::move(other.window_);
  }
  return *this;
}

OwnedWindow::~OwnedWindow() {
  if (window_.expired()) return;
  if (std::uncaught_exceptions() > 0 || platform::forgetting_program_state()) {
    // During unwinding or the end of the program the window leaves the stack without any drawing,
    // so the screen stays as it is.
    take_from_stack(get());
  } else {
    close(get());
  }
}

Window* top_window() { return desktop().stack.empty() ? nullptr : desktop().stack.back().get(); }

Window* root_window() { return &desktop().root; }

OwnedWindow open_window(const WindowLayout& layout) {
  WindowLayout placed = layout;
  Area& area = placed.area;
  if (!can_open(area)) return {};
  // Column -9 with width 5 ends at -5 and moves to 1; column -3 ends at 1, still shows a cell, and
  // stays.
  if (area.right() < 1 || area.column > screen_columns()) area.column = 1;
  if (area.bottom() < 1 || area.row > screen_rows()) area.row = 1;

  const Window* former_top = top_window();
  // The former top is about to lie below another window, so it joins the image. It was the
  // highest, so drawing it over the rest is enough.
  if (former_top != nullptr && former_top->shown) draw_window(*former_top, background_surface());
  return OwnedWindow(desktop().stack.emplace_back(std::make_shared<Window>(placed)));
}

void close_window(OwnedWindow& window) { window = OwnedWindow(); }

void close_all_windows() {
  // `close` moves the cursor to the window that is left on top, hence the saved place.
  const Cursor cursor = cursor_state();
  while (!desktop().stack.empty()) close(desktop().stack.front().get());
  move_cursor(cursor.column, cursor.row);
}

void set_window_shown(bool shown, Window* window) {
  if (window == nullptr || window->shown == shown) return;
  // Set before any drawing, since `refresh_window` and the rebuild both read it.
  window->shown = shown;
  if (shown) {
    refresh_window(window);
  } else if (window == top_window()) {
    // The image never contains the top window, so no rebuild is needed to uncover what is below.
    erase_window_area(*window);
    set_cursor_shape(CursorShape::Hidden);
  } else {
    redraw_place_of(*window);
  }
}

void refresh_window(Window* window) {
  if (window == nullptr || !window->shown) return;
  if (window == top_window()) {
    draw_window(*window, screen_surface());
  } else {
    redraw_place_of(*window);
  }
}

void redraw_all_windows() {
  rebuild_background_image();
  draw_window(*root_window(), screen_surface());
  refresh_window(top_window());
}

void bring_window_to_top(Window* window) {
  Window* const former_top = top_window();
  // The root window is not on the stack, so `take_from_stack` could not find it.
  if (window == nullptr || window == former_top || window == root_window()) return;
  desktop().stack.push_back(take_from_stack(window));
  if (window->shown) {
    redraw_all_windows();
  } else {
    // The moved window is hidden, but the former top now lies below it and must enter the image.
    refresh_window(former_top);
  }
}

void clear_window(Window* window) {
  if (window == nullptr) return;
  fill_cells(window->cells.size(), {' ', window->colours.fill}, window->cells);
  refresh_window(window);
}

void clear_background_image() { fill_background_image(kPlainBlank); }

void clear_screen_and_background() {
  platform::clear_screen();
  // The rebuild takes its fill from these two settings, so without them the old background would
  // come back with the next one.
  display_settings().background_fill = kPlainBlank.character;
  root_window()->colours.fill = kPlainBlank.attribute;
  clear_background_image();
}

}  // namespace runtime
