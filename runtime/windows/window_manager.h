#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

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

/// Where the two run-time libraries' windows differ.
struct WindowProfile {
  /// A zero byte does not end a coded text, and FF 00 sets the attribute as FF 02 does.
  bool counted_texts = false;
  /// A title that cannot be centred exactly leans to the right, not to the left.
  bool titles_lean_right = false;
  /// What `switch_screen_lines` does. Without it the screen keeps its rows.
  void (*switch_lines)() = nullptr;
};

/// Where a program shows one of its status fields. Column 0 means that it is not shown.
struct PositionTriplet {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::uint8_t option = 0;  ///< the form of the clock; for the date, 0 long and otherwise short

  bool operator==(const PositionTriplet&) const = default;
};

struct StatusPositions {
  PositionTriplet date;
  PositionTriplet clock;
  PositionTriplet lock_keys;
  PositionTriplet data_set;
};

/// What other modules may read and set. The background's attribute is the root window's fill.
struct DisplaySettings {
  WindowProfile profile;
  bool monochrome = false;  ///< attributes reach the screen through the mono table
  bool snow = false;        ///< cells are copied to the screen without that translation
  /// Off, an erased window leaves blanks in place of what lay below it.
  bool restore_background = true;
  char background_fill = ' ';
  StatusPositions positions;
};

DisplaySettings& display_settings();

/// Starts the module and those below it. Later calls do nothing.
void init_window_system();

/// Takes `-LCD` (monochrome) and `-CS` (snow) from the command line.
void parse_display_switches();

int screen_columns();
int screen_rows();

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

/// Changes between 25 rows and more, where the profile can.
void switch_screen_lines();

/// Whether the screen has, or can be switched to, the rows that a screen file or a menu file needs
/// (1 stands for 25). If not, it says so on the screen for four seconds.
bool require_screen_rows(int rows_needed);

}  // namespace runtime
