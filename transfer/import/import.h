#pragma once

#include "transfer/shell/fixed_windows.h"
#include "transfer/shell/hand_over.h"

namespace transfer {

/// The screens and help boxes that only the import shows.
WindowTable import_windows();

/// Asks for foreign files, one after another, and adds their records to the selected data file.
void run_import(const HandOver& hand_over);

}  // namespace transfer
