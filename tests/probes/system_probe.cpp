// A real program for the tests that need a second process. Its first argument says what to do.

#include <csignal>
#include <iostream>
#include <string>

#include "platform/program.h"
#include "runtime/system/arguments.h"
#include "runtime/system/global_space.h"
#include "runtime/system/program_block.h"
#include "utility_runtime/parent_block.h"
#include "utility_runtime/start_up.h"

namespace {

using namespace runtime;

constinit const auto kBlock = program_block("\x94KVTEST_", "old\0");

/// Tells what it found in the global variable space, and leaves a word there.
void visit_space() {
  std::cout << (global_space_inherited() ? "inherited" : "own") << ' '
            << global_text(GlobalText::OperatorName) << ' ' << access_level();
  set_global_text(GlobalText::FreeText, "from the child");
}

void run() {
  const std::string order = argument(1);
  if (order == "application") {
    visit_space();
  } else if (order == "utility") {
    utility_runtime::start_utility_library();
    visit_space();
    if (utility_runtime::parent_block_inherited()) std::cout << " with a parent";
  } else if (order == "die") {
    std::cout << global_space_argument() << std::flush;
    std::raise(SIGKILL);
  } else if (order == "block") {
    const platform::Status written = write_block_into_program_file(kBlock, argument(2));
    std::cout << program_block_contents(kBlock) << (written ? " written" : " refused");
  }
}

}  // namespace

int main(int argc, char** argv) { return platform::run_main(argc, argv, run); }
