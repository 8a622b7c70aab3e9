#pragma once

#include "install/configuration.h"
#include "install/failure.h"

namespace install {

/// Offers those of these that the configuration calls for: a new CONFIG.SYS, a new AUTOEXEC.BAT,
/// and a restart, which ends the program. So does a failure to rewrite a file, which stays whole.
/// A file that cannot be created leaves the other steps to run, and is the failure in the end.
Failure set_up_machine(const Configuration& configuration);

}  // namespace install
