#pragma once

#include <string_view>

#include "transfer/export/job.h"

namespace transfer {

inline constexpr std::string_view kNoDataFile = "Datafile does not exist";

/// Asks where the job's records are to go and sends them there, again and again, until Esc or
/// until a search on the screen is aborted.
void run_export_output(const ExportJob& job);

}  // namespace transfer
