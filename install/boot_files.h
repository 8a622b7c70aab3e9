#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "install/record/configuration.h"

// What becomes of CONFIG.SYS and AUTOEXEC.BAT. Each takes the old text, if there is such a file,
// and gives the new one, with CR LF after every line.

namespace install {

/// FILES and BUFFERS raised to their minimums, and the configured lines added.
std::string updated_config_sys(const Configuration& configuration,
                               std::optional<std::string_view> old);

/// The old lines turned into remarks or the target put on their PATH, and the configured lines
/// added.
std::string updated_autoexec_bat(const Configuration& configuration,
                                 std::optional<std::string_view> old);

}  // namespace install
