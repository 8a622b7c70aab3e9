#pragma once

#include <string_view>

namespace utility_runtime {

/// Hands the terminal to a program and waits for its end. Its name must hold ".EXE" or ".COM" and
/// is not searched for. Each word of `parameters` is one argument; no shell reads them. A program
/// that cannot be started is reported in the error box.
void run_program(std::string_view program, std::string_view parameters);

}  // namespace utility_runtime
