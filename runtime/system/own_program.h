#pragma once

#include <string>

#include "runtime/system/paths.h"

namespace runtime {

/// The file that this program was started from.
struct OwnProgram : PathParts {
  std::string path;
};

OwnProgram find_own_program_name();

/// Where the library looks for its files: `KVPATH`, `PATH` and the program's directory, joined by
/// ";". Hand it to `find_file`.
const std::string& search_path();

}  // namespace runtime
