#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// The program's own path counts as the first.
int argument_count();

/// Empty beyond the last.
std::string argument(int number);

/// Empty when the variable is not set.
std::string environment_value(std::string_view name);

}  // namespace runtime
