#pragma once

#include <optional>

#include "platform/critical_error.h"

namespace runtime {

/// From now on critical errors are recorded. Breaks need no handler: Ctrl-C is a key.
void init_dos_handlers();

std::optional<platform::CriticalError> last_critical_error();
void clear_critical_error();

}  // namespace runtime
