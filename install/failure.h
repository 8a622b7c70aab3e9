#pragma once

#include <optional>
#include <string>

namespace install {

/// Nothing after success; otherwise one line that says what went wrong.
using Failure = std::optional<std::string>;

}  // namespace install
