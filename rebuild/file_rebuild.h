#pragma once

#include "rebuild/progress.h"
#include "rebuild/work_files.h"

namespace rebuild {

enum class Mode {
  KeepPlaces,  ///< every record stays where it is; a duplicate is reported and left without its key
  Purge,       ///< only live records and their memos stay; the user decides on duplicates
};

/// Builds every index of an open data file anew, repairs its records, and replaces the old files,
/// or, where the records stay in the old file, starts to (`WorkFiles::start_replacing`). False when
/// the user aborts; the old files are then as they were.
bool rebuild_file(WorkFiles& files, Mode mode, Progress& progress);

}  // namespace rebuild
