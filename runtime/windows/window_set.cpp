/*
 * Loads numbered windows from a screen file and lets the user page through them. A file is a
 * header, which sets the background and the status positions, followed by window images up to its
 * end. Loading goes through `read_screen_file_header` before any image, as the images can only be
 * found behind it. Browsing shows one window at a time and returns the number chosen, or 0.
 */
#include "runtime/windows/window_set.h"

#include <cstdlib>

#include "platform/file.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/memory.h"
#include "runtime/system/own_program.h"
#include "runtime/system/paths.h"
#include "runtime/text/national.h"
#include "runtime/windows/window_image.h"

namespace runtime {
namespace {

/// Each optional part of the header is announced by a flag, and the first flag of 0 ends it.
void read_optional_parts(ByteReader& file, WindowSet& set) {
  if (file.u8() == 0) return;
  // The header has closed the old background by now, so this one opens hidden.
  read_window_from_file(file, set.background);
  if (file.u8() == 0) return;
  for (const auto field : kScreenFilePositions) {
    // The positions go to the settings shared by the whole program, not into the set, and stay
    // when the set is freed.
    display_settings().positions.*field = read_position_triplet(file);
  }
  while (file.u8() != 0) {
  }
}

ScreenLoad read_screen_file(ByteReader file, WindowSet& set) {
  if (!read_screen_file_header(file, set)) return ScreenLoad::TooFewRows;
  if (!file.ok()) return ScreenLoad::BadWindow;
  while (file.remaining() > 0) {
    OwnedWindow window;
    read_window_from_file(file, window);
    if (!window) return ScreenLoad::BadWindow;
    // Read before the move, which leaves `window` null. The number, not the place in the file,
    // picks the slot, and a later window with the same number closes the earlier one.
    const int number = window->number;
    set.windows[number] = std::move(window);
  }
  return ScreenLoad::Loaded;
}

/// The windows among which `browse_window_set` moves.
struct Choices {
  const WindowSet& set;
  int first = 0;
  int last = 0;
  int skipped = 0;

  /// `number`, or its neighbour when it is the skipped one.
  int settle(int number, int step) const {
    // The second line turns back when nothing lies beyond the skipped window. With windows 1 and
    // 2, 1 skipped and Left pressed at 2, the search gives 1, finds nothing below it, and returns
    // to 2.
    if (number == skipped) number = next_window_in_set(skipped, step, set);
    if (number == skipped) number = next_window_in_set(skipped, -step, set);
    return number;
  }

  int after_key(Key key, int current) const {
    const char letter = upper_case_char(key_character(key));
    if (letter == 'N' || key == Key::Right || key == Key::Down) {
      return settle(next_window_in_set(current, +1, set), +1);
    }
    if (letter == 'P' || key == Key::Left || key == Key::Up) {
      return current > first ? settle(next_window_in_set(current, -1, set), -1) : current;
    }
    if (key == Key::Home) return settle(first, +1);
    if (key == Key::End) return settle(last, -1);
    return current;
  }
};

int let_user_choose(const Choices& choices) {
  const int start = choices.skipped;
  // Begins beside the skipped window: with 1 to 4 and 3 skipped it steps back to 2, and with 1
  // skipped it steps on to 2. Getting `start` back means there is no other window to offer.
  int current = next_window_in_set(start, start <= choices.first ? +1 : -1, choices.set);
  if (current == start) return 0;
  while (true) {
    set_window_shown(true, choices.set.window(current));
    const Key key = read_key();
    // Hidden before the key is judged, so no way out of the loop leaves a window showing.
    set_window_shown(false, choices.set.window(current));
    if (key == Key::Enter) return current;
    if (key == Key::Esc) return 0;
    current = choices.after_key(key, current);
  }
}

}  // namespace

ScreenLoad load_screen_set(WindowSet& set) {
  free_screen_set(set);
  const std::string path = find_file(set.name, search_path());
  if (path.empty()) return ScreenLoad::NotFound;
  const auto content = platform::read_file(path);
  if (!content) end_for_want_of_resources(content.status());
  // Covers the case in which the call above returns.
  if (!content) return ScreenLoad::CannotOpen;
  set.name = path;

  const ScreenLoad result = read_screen_file(ByteReader(*content), set);
  // A failure halfway may have filled some slots, so the set is emptied and never left partly
  // loaded.
  if (result != ScreenLoad::Loaded) free_screen_set(set);
  return result;
}

void free_screen_set(WindowSet& set) {
  for (OwnedWindow& window : set.windows) close_window(window);
  close_window(set.background);
}

bool read_screen_file_header(ByteReader& file, WindowSet& set) {
  const int rows = file.u8();
  set.rows_needed = rows == 1 ? platform::kStandardRows : rows;
  // Tested before the fill is read, so a refused file changes neither the settings nor the old
  // background.
  if (!require_screen_rows(set.rows_needed)) return false;

  set.fill_character = file.character();
  set.fill_attribute = file.u8();
  // A header cut short here leaves the fill alone but still returns true, so the caller has to ask
  // `file.ok()` as well. The new fill appears when the background image is next rebuilt.
  if (file.ok()) {
    display_settings().background_fill = set.fill_character;
    root_window()->colours.fill = set.fill_attribute;
  }
  close_window(set.background);
  read_optional_parts(file, set);
  return true;
}

std::vector<OwnedWindow> load_window_images(std::string_view path, int first, int count) {
  // The result has `count` entries whatever happens, none for a negative count; those that could
  // not be read are null.
  std::vector<OwnedWindow> windows(std::max(count, 0));
  const auto content = platform::read_file(path);
  if (!content) end_for_want_of_resources(content.status());
  if (!content) return windows;

  ByteReader file(*content);
  // `header` lives only for this statement, and its background window closes with it. The fill and
  // positions it put into the display settings remain.
  if (WindowSet header; !read_screen_file_header(file, header)) return windows;
  // Images count from 1, so a `first` of 3 skips two.
  for (int image = 1; image < first && file.ok(); ++image) skip_window_image(file);
  for (OwnedWindow& window : windows) read_window_from_file(file, window);
  return windows;
}

int next_window_in_set(int current, int step, const WindowSet& set) {
  // With windows 2 and 5, a step of +1 from 2 passes 3 and 4 and gives 5. From 2 downwards the
  // search stops at the empty slot 1, and `current` comes back.
  int number = current + step;
  while (number > 1 && number < kLastWindowNumber && set.window(number) == nullptr) number += step;
  return number >= 1 && set.window(number) != nullptr ? number : current;
}

int browse_window_set(int n, const WindowSet& set) {
  // A negative `n` also names the window that cannot be chosen: -3 skips window 3, while 3 skips
  // none. Either way the windows up to 3 are hidden during the choice.
  Choices choices{.set = set, .skipped = std::max(-n, 0)};
  for (int number = 1; number <= kLastWindowNumber; ++number) {
    if (set.window(number) == nullptr) continue;
    if (choices.first == 0) choices.first = number;
    choices.last = number;
  }
  if (choices.first == 0) return 0;

  const auto show_leading_windows = [&](bool shown) {
    for (int number = choices.first; number <= std::abs(n); ++number) {
      set_window_shown(shown, set.window(number));
    }
  };
  show_leading_windows(false);
  const int chosen = let_user_choose(choices);
  // Shows all the leading windows, including those that were hidden before the call.
  show_leading_windows(true);
  return chosen;
}

}  // namespace runtime
