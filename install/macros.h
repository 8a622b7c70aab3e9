#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "install/record/configuration.h"

namespace install {

/// The text with its macros replaced (see docs/formats/install-record.md), cut to 255 characters.
/// Nothing when a macro leads back to itself.
std::optional<std::string> expand_install_macros(const Configuration& configuration,
                                                 std::string_view text);

/// The same, but such a macro ends the program.
std::string expanded(const Configuration& configuration, std::string_view text);

/// A list up to its last line that is not blank, each line expanded.
std::vector<std::string> expanded_lines(const Configuration& configuration, const Lines& lines);

/// Expands every text once, so that a bad macro ends the program before anything is installed.
void check_macros(const Configuration& configuration);

}  // namespace install
