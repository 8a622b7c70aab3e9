#pragma once

#include <string>

#include "contacts/data/indexes.h"
#include "rebuild/work_files.h"

namespace rebuild {

/// The index being built has refused the key of `newer`, a record of the copy. Asks which of the
/// two records to keep, and takes the others out of the copy and out of the indexes built so far.
/// Returns how many that were. When both are kept, the newer stays without this key.
int resolve_duplicate(WorkFiles& files, const contacts::IndexDefinition& index, RecordNumber newer,
                      std::string key);

}  // namespace rebuild
