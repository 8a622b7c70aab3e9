#pragma once

#include <string_view>

namespace runtime {

/// Whether the command line holds "-NAME" or "/NAME", in capitals or not.
bool has_switch(std::string_view name);

}  // namespace runtime
