#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/bytes.h"
#include "runtime/windows/window_manager.h"

namespace runtime {

inline constexpr int kLastWindowNumber = 255;

/// Windows by number, as a screen file (`.KVW`, `.KVH`) holds them. They are ordinary windows of
/// the stack, hidden at first and open until the set is freed.
struct WindowSet {
  std::string name;  ///< the file to load; afterwards its full path
  std::array<OwnedWindow, kLastWindowNumber + 1> windows;
  char fill_character = ' ';
  Attribute fill_attribute = on(White, Black);
  int rows_needed = 0;
  OwnedWindow background;

  /// Null for an empty slot and for a number that is none.
  Window* window(int number) const {
    return number >= 0 && number <= kLastWindowNumber ? windows[number].get() : nullptr;
  }
};

/// The order in which a screen file stores the status positions.
inline constexpr std::array kScreenFilePositions{&StatusPositions::date, &StatusPositions::clock,
                                                 &StatusPositions::lock_keys,
                                                 &StatusPositions::data_set};

enum class ScreenLoad {
  Loaded = 0,
  CannotOpen = 2,
  NotFound = 3,
  BadWindow = 8,  ///< one does not fit the screen, or the file is damaged
  TooFewRows = 10,
};

/// Finds `set.name` on the search path and loads it in place of what the set held. The file also
/// sets the background fill and the status positions. After a failure the set is empty.
ScreenLoad load_screen_set(WindowSet& set);

void free_screen_set(WindowSet& set);

/// Reads up to the first numbered window. False when the screen has too few rows.
bool read_screen_file_header(ByteReader& file, WindowSet& set);

/// Opens `count` images of a screen file in file order, the first of the file being 1. The path is
/// not searched for. Those that cannot be had are null.
std::vector<OwnedWindow> load_window_images(std::string_view path, int first, int count);

/// The nearest number in the direction of `step` (+1 or -1) that holds a window, else `current`.
/// The search never passes over numbers 1 and 255.
int next_window_in_set(int current, int step, const WindowSet& set);

/// Lets the user page through the windows; gives the number chosen with Enter, or 0. The windows up
/// to |n| are hidden meanwhile and shown afterwards, and a negative n leaves out window -n.
int browse_window_set(int n, const WindowSet& set);

}  // namespace runtime
