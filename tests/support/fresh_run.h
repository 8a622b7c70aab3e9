#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/environment.h"
#include "platform/program.h"
#include "platform/state.h"

namespace test {

/// Runs a whole program in this process, as if it had just been started from `file`.
inline platform::ProgramEnd run_afresh(const std::function<void()>& program,
                                       const std::filesystem::path& file,
                                       std::vector<std::string> arguments = {}) {
  platform::forget_program_state();
  arguments.insert(arguments.begin(), file);
  platform::set_command_line(std::move(arguments));
  return platform::run_to_end(program);
}

}  // namespace test
