#pragma once

#include <memory>

#include "runtime/windows/screen_settings.h"
#include "runtime/windows/window.h"

// The window stack. The screen is the background image (the fill, and every shown window below the
// top one) with the top window drawn over it. A `Window*` may always be null; unless a call says
// otherwise it then does nothing.
//
//     const OwnedWindow box = open_window({.area = {18, 10, 30, 1}, .colours = kAlert});
//     write_window_text("Hello", kKeepAttribute, 2, 1, box);
//     set_window_shown(true, box);
//     read_key();  // the window closes at the end of the scope

namespace runtime {

/// Keeps a window open for as long as it lives, and passes as a `Window*`. It is null when the
/// window could not be opened, and once it is closed, by `close_all_windows` too. It may be part of
/// a module's state record. A program that is ending leaves its last screen as it is.
class OwnedWindow {
 public:
  OwnedWindow() = default;
  explicit OwnedWindow(std::weak_ptr<Window> window) : window_(std::move(window)) {}
  OwnedWindow(OwnedWindow&&) noexcept = default;
  OwnedWindow& operator=(OwnedWindow&& other) noexcept;  ///< closes the window held so far
  ~OwnedWindow();

  Window* get() const { return window_.lock().get(); }
  Window* operator->() const { return get(); }
  Window& operator*() const { return *get(); }
  operator Window*() const& { return get(); }
  operator Window*() const&& = delete;  // the pointer would outlive the window

 private:
  std::weak_ptr<Window> window_;
};

/// Opens a hidden window on top of the stack. Null when it is empty or larger than the screen. One
/// that would lie wholly off the screen goes to column 1, or to row 1.
[[nodiscard]] OwnedWindow open_window(const WindowLayout& layout);

/// Hides the window and frees it. Windows may be closed in any order.
void close_window(OwnedWindow& window);

/// Every owner is null afterwards. The cursor stays where it is.
void close_all_windows();

/// Null when no window is open.
Window* top_window();

/// The screen as a window that is always shown and never on top. Its cells are the background
/// image, so what is written there lasts until that is rebuilt.
Window* root_window();

/// Does nothing when `window->shown` already says so.
void set_window_shown(bool shown, Window* window);

/// Brings a shown window's cells and frame to the screen, as far as they are not covered.
void refresh_window(Window* window);

void redraw_all_windows();
void bring_window_to_top(Window* window);

/// Blanks the cells in the fill attribute.
void clear_window(Window* window);

void clear_background_image();

/// Also forgets the background fill that a screen file or a menu file has set.
void clear_screen_and_background();

}  // namespace runtime
