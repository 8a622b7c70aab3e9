#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transfer/export/job.h"

namespace transfer {

/// The orders on offer: entry 0 is no index, the file's own follow, the last is the temporary one.
struct IndexChoice {
  std::vector<ExportIndex> indexes;
  int entry = 0;

  int temporary_entry() const { return static_cast<int>(indexes.size()) + 1; }
  bool is_temporary() const { return entry == temporary_entry(); }

  /// The chosen entry, if it is one of the file's own.
  std::optional<ExportIndex> own_index() const;

  std::string text() const;
};

/// The indexes that the job's fields name, by their numbers, with entry 1 chosen.
IndexChoice offer_indexes(const ExportJob& job);

}  // namespace transfer
