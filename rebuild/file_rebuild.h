#pragma once

#include "platform/side_by_side.h"
#include "rebuild/progress.h"
#include "rebuild/work_files.h"

namespace rebuild {

enum class Mode {
  KeepPlaces,  ///< every record stays where it is; a duplicate is reported and left without its key
  Purge,       ///< only live records and their memos stay; the user decides on duplicates
};

/// Builds every index of an open data file anew, repairs its records, and replaces the old files.
/// Where it pays, some passes run side by side on the threads of the pool. False when the user
/// aborts; the old files are then as they were.
bool rebuild_file(WorkFiles& files, Mode mode, Progress& progress, platform::ThreadPool& threads);

/// The threads that a run is to start before its first file.
int threads_worth_starting();

}  // namespace rebuild
