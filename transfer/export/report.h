#pragma once

#include "transfer/export/record_walk.h"

namespace transfer {

/// Asks how the printer is set up and whether to go on, and prints the selected records. A failure
/// to write ends the program.
void print_report(const ExportJob& job, RecordWalk& walk);

}  // namespace transfer
