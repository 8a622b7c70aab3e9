#pragma once

namespace utility_runtime {

/// Starts the database engine of runtime/database with this library's limits and texts: records of
/// up to 4096 bytes and 32 cached pages. Keys are stored in the counted form until the program sets
/// `runtime::engine().key_form`.
void init_isam_engine();

}  // namespace utility_runtime
