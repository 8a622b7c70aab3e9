#pragma once

#include "transfer/export/index_choice.h"
#include "transfer/export/job.h"

namespace transfer {

/// Lets the user edit the job's criteria and choose the order of the records. True after F10, and
/// then every line in use has passed its checks; false after Esc.
bool edit_criteria(ExportJob& job, IndexChoice& choice);

}  // namespace transfer
