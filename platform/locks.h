#pragma once

#include <cstdint>
#include <string>

#include "platform/disk.h"
#include "platform/file.h"

// Sharing modes and region locks as kernel locks. They belong to one open of a file, and end when
// it is closed or its process dies.

namespace platform {

inline constexpr Status kInUse{.code = DosError::AccessDenied, .in_use = true};

/// Fails with `kInUse` when the file is open in a mode that does not go with this one.
Status claim_file(int descriptor, Access access, Sharing sharing);

/// Comes before a host file is removed, renamed or replaced, which would lose another process's
/// writes. Fails with `kInUse` when one has it open for writing, and keeps writers out while the
/// result lives. A device or a pipe is refused; a file that does not exist is not.
Result<Descriptor> hold_off_writers(const std::string& host_file);

Status lock_region(int descriptor, Access access, std::int64_t offset, std::int64_t length);
Status unlock_region(int descriptor, std::int64_t offset, std::int64_t length);
bool locked_by_another(int descriptor, std::int64_t offset, std::int64_t length);

}  // namespace platform
