#pragma once

#include <cstdint>

namespace platform {

/// A failure of the device rather than of the request, by its DOS code.
enum class CriticalError : std::uint8_t { WriteProtected = 0, NotReady = 2, GeneralFailure = 12 };

/// Has `handler` told of each such failure. The call that met it fails all the same.
void on_critical_error(void (*handler)(CriticalError));

}  // namespace platform
