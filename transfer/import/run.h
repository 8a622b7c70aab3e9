#pragma once

#include "transfer/import/source.h"
#include "transfer/shell/hand_over.h"

namespace transfer {

/// The values are what the user types to choose one.
enum class SourceFormat : char { Sdf = 'S', BasicSequential = 'B', Dbase = 'D' };

/// Asks where the fields lie in the source, and adds its records to the selected data file. No
/// index is touched. True when every record is safely stored. Otherwise the user has given up or
/// has been told why, and the records added until then stay.
bool import_records(const HandOver& hand_over, SourceFormat format, Source& source);

}  // namespace transfer
