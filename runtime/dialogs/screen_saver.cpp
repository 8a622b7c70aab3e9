/*
 * Blanks the screen after a spell without input and lets a routine draw on it until a key is
 * waiting. `check_screen_saver` tests the delay, keeps a copy of the screen cells, clears the
 * screen and calls the routine held in the program state; then it takes one key and copies the
 * cells back. The stock routine moves a small window between random places and looks for a key
 * after each step. News of activity comes through a flag in `input_flags()`, which the delay test
 * clears as it reads it.
 */
#include "runtime/dialogs/screen_saver.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/state.h"
#include "runtime/dialogs/colours.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/dialogs/profile.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/memory.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/times.h"
#include "runtime/windows/movement.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr int kShortestDelay = 5;
constexpr int kLongestDelay = 600;

constexpr std::string_view kPrompt = "Press Any Key to Continue";
constexpr int kColumnStepMs = 5;
constexpr int kRowStepMs = 20;
constexpr int kClockTicks = 50;
constexpr int kClockTickMs = 100;

/// On the monotonic clock, so that neither midnight nor setting the time counts as idle time.
struct LastActivity {
  std::int64_t ms = platform::monotonic_ms();
};

// The idle time is rounded down to the profile's resolution before a strict comparison. With a
// resolution of 1000 and a delay of 5, 5999 ms counts as 5000, which is not more than 5000, so the
// answer turns true at 6000 ms.
bool delay_has_passed() {
  const int delay = screen_saver().delay;
  if (delay < 1) return false;

  LastActivity& last = platform::program_state<LastActivity>();
  if (std::exchange(input_flags().activity, false)) last.ms = platform::monotonic_ms();
  const std::int64_t idle_ms = platform::monotonic_ms() - last.ms;
  return idle_ms - idle_ms % dialog_profile().saver.resolution_ms > std::int64_t{delay} * 1000;
}

void write_centred(std::string_view text, int row, Window* window) {
  write_window_text(centre_in_width(text, window->area.width), kKeepAttribute, 1, row, window);
}

/// Takes `steps` steps, towards `back` when that is negative. False when a key cuts them short.
bool glide(int steps, Step back, Step forward, int step_ms, Window* window) {
  for (int taken = 0; taken < std::abs(steps); ++taken) {
    move_window_step(steps < 0 ? back : forward, window);
    if (sleep_until_key(step_ms)) return false;
  }
  return true;
}

/// False when a key cuts it short.
bool show_clock_a_while(Window* window) {
  for (int tick = 0; tick < kClockTicks; ++tick) {
    write_centred(clock_text(ClockKind::TwelveHoursWithSeconds), 1, window);
    if (sleep_until_key(kClockTickMs)) return false;
  }
  return true;
}

void wander_until_key(Window* window) {
  const auto hundredths = static_cast<std::uint32_t>(seconds_since_midnight() * 100);
  // The remainder leaves at most `seeds` starting values, and so at most that many different
  // walks. `seeds` must not be 0.
  std::minstd_rand random(hundredths % dialog_profile().saver.seeds);
  // Gives 2 up to `room` - 2: a room of 53 gives 2 + (0..49), which is 2 to 51. The room must be
  // larger than 3, or the divisor is no longer positive.
  const auto random_place = [&](int room) { return 2 + static_cast<int>(random() % (room - 3)); };

  const Area& area = window->area;
  for (bool undisturbed = true; undisturbed;) {
    const int column = random_place(screen_columns() - area.width);
    const int row = random_place(screen_rows() - area.height);
    // The `&&` chain stops at the first part that a key cuts short, so the loop ends without
    // starting the next part.
    undisturbed = glide(column - area.column, Step::Left, Step::Right, kColumnStepMs, window) &&
                  glide(row - area.row, Step::Up, Step::Down, kRowStepMs, window) &&
                  show_clock_a_while(window);
  }
}

}  // namespace

ScreenSaver& screen_saver() { return platform::program_state<ScreenSaver>(); }

void run_screen_saver() {
  const std::string_view title = dialog_profile().saver.title;
  const int width = static_cast<int>(std::max(title.size(), kPrompt.size())) + 2;
  const OwnedWindow window = open_window({
      .area = {2, 2, width, 3},
      .colours = {kDialogColours.fill, kDialogColours.frame, kNoShadow},
  });
  // This return comes before the background switch is touched, so no path leaves the switch off.
  if (!window) return;

  write_centred(title, 2, window);
  write_centred(kPrompt, 3, window);
  display_settings().restore_background = false;
  set_window_shown(true, window);
  wander_until_key(window);
  display_settings().restore_background = true;
}

void check_screen_saver() {
  if (!screen_saver().routine || !delay_has_passed()) return;
  const std::size_t screen_bytes = platform::screen_cells().size_bytes();
  // Tested before anything on the screen changes. Without memory for the copy the saver does not
  // start, and the next call tries again.
  if (largest_heap_block(screen_bytes) < screen_bytes) return;

  const KeptCursor cursor;
  const std::vector<Cell> kept(platform::screen_cells().begin(), platform::screen_cells().end());
  platform::clear_screen();
  screen_saver().routine();

  // Restarts the idle count, which is still past the delay. It has to be set before `read_key`,
  // because this function is the idle hook and may be called again while that waits.
  input_flags().activity = true;
  read_key();
  const std::span<Cell> screen = platform::video_memory();
  // The smaller size limits the copy, so neither the kept cells nor the screen is overrun if their
  // sizes differ.
  std::copy_n(kept.begin(), std::min(kept.size(), screen.size()), screen.begin());
}

void ask_saver_delay() {
  const Answer answer = input_box({
      .prompt = "Delay Before Screen Save, 5..600 secs. [0 == Disable Screen Save]",
      .type = FieldType::Number,
      .picture = "3#",
      .default_value = long_to_text(screen_saver().delay, 3),
      .validator = saver_delay_valid,
  });
  if (!answer.cancelled()) screen_saver().delay = text_to_long(answer.value);
}

bool saver_delay_valid(std::string_view text) {
  const int seconds = text_to_long(text);
  return seconds == 0 || (seconds >= kShortestDelay && seconds <= kLongestDelay);
}

}  // namespace runtime
