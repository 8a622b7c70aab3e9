/*
 * Draws the state of a run in one window and lets the user pause or abort it. Progress carries the
 * window and the current row; show_file alone moves the row on, and the other functions write on
 * that row or the one below. So start_progress comes first, and show_file before anything else is
 * shown for a file.
 */
#include "rebuild/progress.h"

#include <cstdint>

#include "platform/screen.h"
#include "rebuild/boxes.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/status_message.h"
#include "runtime/windows/window_text.h"

namespace rebuild {
namespace {

using namespace runtime;
using std::to_string;

constexpr int kWindowWidth = 78;
constexpr int kHintRow = 23;
constexpr int kCountColumn = 14;
constexpr int kCountWidth = 6;
constexpr int kStatusColumn = 24;
// Columns 24 to 78, up to the window's last. It is wider than an activity text, so a full status
// also covers the activity line of the file above.
constexpr int kStatusWidth = 55;
constexpr int kActivityWidth = 50;

constexpr int kPauseRow = 5;
constexpr int kPauseWidth = 68;

void write(const Progress& progress, int column, int row, std::string_view text) {
  write_window_text(text, kKeepAttribute, column, row, progress.window);
}

// A shorter text leaves the rest of the field as it was. The bar needs this: show_position writes
// its filled part over the shading that show_pass has laid down.
void show_status(const Progress& progress, std::string_view text) {
  write(progress, kStatusColumn, progress.row, text.substr(0, kStatusWidth));
}

void show_activity(const Progress& progress, std::string_view text) {
  write(progress, kStatusColumn, progress.row + 1, pad_to_width(text, kActivityWidth));
}

void show_hint(const Progress& progress, std::string_view text) {
  write(progress, 1, kHintRow, centre_in_width(text, kWindowWidth));
}

}  // namespace

Progress start_progress(Window* window) {
  const Progress progress{.window = window};
  window->title = "Fix Module for VQ";
  clear_window(window);
  set_window_shown(true, window);
  write(progress, 1, 1,
        "Data File    Processed        Status..........................................");
  return progress;
}

void show_file(Progress& progress, contacts::FileId file) {
  show_hint(progress, "Press any key to abort ...");
  // The row starts at 1, on the heading, so it is raised before the write and the first file gets
  // row 2.
  write(progress, 1, ++progress.row, data_file_name(file));
}

void show_pass(const Progress& progress, const contacts::IndexDefinition& index) {
  show_status(progress, fill_text(kStatusWidth, U'░'_pc));
  show_activity(progress, "Rebuilding Index File " + to_string(index.number) + " of " +
                              to_string(indexes_of(index.file).size()) + " for Data File " +
                              to_string(file_number(index.file)));
}

void show_position(const Progress& progress, RecordNumber done, RecordNumber total) {
  show_status(progress, progress_bar_text(done, total));
  show_processed(progress, done);
  platform::keep_screen_fresh();
}

void show_processed(const Progress& progress, RecordNumber records) {
  // The blanks behind it wipe out a count that was too long for its column.
  const std::string count = pad_to_width(to_string(records), kCountWidth, Justify::Right);
  write(progress, kCountColumn, progress.row, fit_to_width(count, kStatusColumn - kCountColumn));
}

void show_finished_pass(const Progress& progress, RecordNumber records) {
  show_processed(progress, records);
  platform::show_screen();
}

void show_purge_counts(const Progress& progress, const PurgeCounts& counts) {
  show_activity(progress, "Closing files.");
  // The widths 15, 14 and 26 add up to the 55 of the status field, so nothing of the bar shows
  // behind the counts.
  show_status(
      progress,
      pad_to_width("Copied " + to_string(counts.copied) + ",", 15) +
          pad_to_width("Purged " + to_string(counts.purged) + ",", 14) +
          pad_to_width("Deleted " + to_string(counts.duplicates_deleted) + " duplicates.", 26));
  platform::show_screen();
}

std::string progress_bar_text(RecordNumber done, RecordNumber total) {
  // Counting in half cells rounds a started half up to a full one: 50 of 100 gives 55 halves and
  // 28 cells, while 1 of 1000 gives none. The product is taken in 64 bits, as 20,000,000 records
  // times 110 no longer fit in 32.
  const std::int64_t halves = std::int64_t{done} * kStatusWidth * 2 / total;
  return fill_text(static_cast<int>((halves + 1) / 2), U'█'_pc);
}

bool may_continue() {
  if (!key_waiting()) return true;
  beep(Beep::Refusal);
  // This key only asked for the pause. It is used up here, so that even Esc is not yet taken as an
  // answer.
  read_key();
  const OwnedWindow box = show_alert(
      kPauseRow, kPauseWidth, centre_in_width("Press F10 to Continue or ESC to Abort", kPauseWidth),
      "# WARNING #   Only COMPLETED files have been fixed !!!   # WARNING #");
  for (;;) {
    const Key key = read_key();
    if (key == Key::F10 || key == Key::Esc) return key == Key::F10;
  }
}

void announce_completion(const Progress& progress) {
  show_hint(progress, "");
  show_activity(progress, "");
  beep(Beep::Refusal);
  show_status_message(progress.window, "Process Completed - Press Any Key to Continue");
  read_key();
  show_status_message(progress.window, "");
}

}  // namespace rebuild
