#pragma once

#include <cstdint>

#include "platform/file.h"

// Sharing modes and region locks as kernel locks. They belong to one open of a file, and end when
// it is closed or its process dies.

namespace platform {

inline constexpr Status kInUse{.code = DosError::AccessDenied, .in_use = true};

/// Fails with `kInUse` when the file is open in a mode that does not go with this one.
Status claim_file(int descriptor, Access access, Sharing sharing);

Status lock_region(int descriptor, Access access, std::int64_t offset, std::int64_t length);
Status unlock_region(int descriptor, std::int64_t offset, std::int64_t length);
bool locked_by_another(int descriptor, std::int64_t offset, std::int64_t length);

}  // namespace platform
