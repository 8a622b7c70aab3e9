#pragma once

#include <string>

#include "contacts/data/indexes.h"
#include "contacts/data/record.h"
#include "runtime/windows/window.h"

// The screen of a run: a row for each data file, and under it a line on what is being done.

namespace rebuild {

using contacts::RecordNumber;

struct Progress {
  runtime::Window* window = nullptr;
  int row = 1;  ///< of the current file
};

/// What a purge did with a file's records. Memo blocks are not counted.
struct PurgeCounts {
  RecordNumber copied = 0;
  RecordNumber purged = 0;
  RecordNumber duplicates_deleted = 0;
};

/// Clears the window and shows it with its heading.
Progress start_progress(runtime::Window* window);

void show_file(Progress& progress, contacts::FileId file);
void show_pass(const Progress& progress, const contacts::IndexDefinition& index);
void show_position(const Progress& progress, RecordNumber done, RecordNumber total);
void show_processed(const Progress& progress, RecordNumber records);
/// The same at the end of a pass, with its full bar, which the user sees however fast it went.
void show_finished_pass(const Progress& progress, RecordNumber records);
void show_purge_counts(const Progress& progress, const PurgeCounts& counts);

/// The filled part of the bar. `total` is above 0.
std::string progress_bar_text(RecordNumber done, RecordNumber total);

/// When a key is waiting, pauses and asks whether to go on. False when the user aborts.
bool may_continue();

/// Waits for a key.
void announce_completion(const Progress& progress);

}  // namespace rebuild
