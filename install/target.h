#pragma once

#include <string>

#include "install/record/configuration.h"

// The directory that the product is installed into.

namespace install {

/// Has the user edit the target until it is accepted, and stores its full path in the
/// configuration. False after Esc.
bool enter_target_path(Configuration& configuration);

/// The target, or the entry's subdirectory of it.
std::string directory_of_entry(const Configuration& configuration, const FileEntry& entry);

/// Makes the target and every entry's directory. Ends the program, with nothing made, when an
/// entry has a name or subdirectory that is invalid or leads out of the target.
void create_target_tree(const Configuration& configuration);

}  // namespace install
