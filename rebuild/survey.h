#pragma once

#include <vector>

#include "contacts/data/record.h"
#include "rebuild/work_files.h"

namespace rebuild {

/// A memo whose chain loops, breaks off or runs into another memo.
struct DamagedMemo {
  RecordNumber owner = 0;
  contacts::Field field;
};

/// What it takes to make a data file sound while every record keeps its place. Memo blocks without
/// an owner, and records whose status means nothing, are not its concern: only a purge drops them.
struct Survey {
  bool needs_copy = false;  ///< false when the file can stay as it is
  std::vector<DamagedMemo> damaged_memos;
  std::vector<RecordNumber> free_places;  ///< deleted records, and the blocks of those memos
};

Survey survey_file(WorkFiles& files);

/// Whether the bytes are a live record. Nothing but zeros is a write that never reached the disk.
bool holds_data(const contacts::Record& record);

}  // namespace rebuild
