/*
 * Takes the program's name and directory from argument 0, and builds the search path from them.
 */
#include "runtime/system/own_program.h"

#include "platform/environment.h"
#include "platform/state.h"
#include "runtime/system/arguments.h"

namespace runtime {
namespace {

struct SearchPath {
  // The order is KVPATH, then PATH, then the program's own directory, parted by semicolons.
  std::string directories = platform::environment_directories("KVPATH") + ';' +
                            platform::environment_directories("PATH") + ';' +
                            find_own_program_name().directory;
};

}  // namespace

OwnProgram find_own_program_name() {
  const std::string path = argument(0);
  return {split_path(path), path};
}

const std::string& search_path() { return platform::program_state<SearchPath>().directories; }

}  // namespace runtime
