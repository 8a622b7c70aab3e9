#pragma once

#include "install/failure.h"
#include "install/record/configuration.h"

namespace install {

/// Installs the file entries in order, up to the first that fails, and tells the user how it went.
/// The target's tree must exist. The entry of a split file takes the name of the joined file.
Failure install_all_entries(Configuration& configuration);

}  // namespace install
