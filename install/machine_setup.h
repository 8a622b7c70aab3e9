#pragma once

#include <string>
#include <vector>

#include "install/record/configuration.h"

namespace install {

/// A start-up file that was to be changed, and stays as it was.
struct Unchanged {
  std::string name;    ///< CONFIG.SYS or AUTOEXEC.BAT
  std::string reason;  ///< one line
};

/// Offers those of these that the configuration calls for: a new CONFIG.SYS, a new AUTOEXEC.BAT,
/// and a restart, which ends the program. A file that cannot be written is told in a box, stays
/// whole, and leaves the other steps to run. Gives those files.
std::vector<Unchanged> set_up_machine(const Configuration& configuration);

/// "CONFIG.SYS and AUTOEXEC.BAT".
std::string unchanged_names(const std::vector<Unchanged>& unchanged);

/// One line on what was installed, what was not and why.
std::string installed_but(const Configuration& configuration,
                          const std::vector<Unchanged>& unchanged);

}  // namespace install
