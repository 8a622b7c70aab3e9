#pragma once

#include <vector>

#include "transfer/export/job.h"

namespace transfer {

/// Places in the job's field list, in the order of output.
using FieldOrder = std::vector<int>;

/// Lets the user take fields out and put them in. True after F10, which needs at least one; false
/// after Esc.
bool select_export_fields(const ExportJob& job, FieldOrder& order);

}  // namespace transfer
