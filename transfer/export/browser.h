#pragma once

#include "transfer/export/record_walk.h"

namespace transfer {

enum class BrowseEnd { Left, Aborted };

/// Shows the selected records on the screen, a page at a time, until Esc or until the user aborts
/// the search for a page. The last record of a page is also the first of the next.
BrowseEnd browse_on_screen(const ExportJob& job, RecordWalk& walk);

}  // namespace transfer
