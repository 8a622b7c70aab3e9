#pragma once

#include "install/configuration.h"

namespace install {

/// Offers those of these that the configuration calls for: a new CONFIG.SYS, a new AUTOEXEC.BAT,
/// and a restart, which ends the program. So does a failure to rewrite a file, which stays whole.
void set_up_machine(const Configuration& configuration);

}  // namespace install
