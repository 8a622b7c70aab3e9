#pragma once

#include "transfer/shell/fixed_windows.h"
#include "transfer/shell/hand_over.h"

namespace transfer {

/// The screens and help boxes that only the export shows.
WindowTable export_windows();

/// Asks which fields and records of the selected data file go where, and sends them there.
void run_export(const HandOver& hand_over);

}  // namespace transfer
