#pragma once

#include "runtime/database/descriptors.h"
#include "transfer/shell/hand_over.h"

namespace transfer {

/// Opens the selected data file to take records, and empties it if it has some and the user says
/// so. False, with the file closed, after Esc or an error box. A file that is in use or has records
/// of another size stays as it is.
bool open_destination(runtime::DataFile& file, const HandOver& hand_over);

/// Commits and closes. False, after an error box, when another station's lock has refused that or
/// an earlier call, so that the engine has done nothing since.
bool close_destination(runtime::DataFile& file, const HandOver& hand_over);

}  // namespace transfer
