#pragma once

#include "runtime/database/descriptors.h"
#include "runtime/input/key.h"

namespace runtime {

/// Gives the engine its locked-index question and its fatal error screen, which write plain console
/// text on the top rows and take their answers from `read_answer`.
void install_database_screens(Key (*read_answer)());

/// A diagnostic: closes the handle, waits for a key if that fails, and shows the handle's number
/// and the DOS error.
void show_handle_status(DataFile& file);

}  // namespace runtime
