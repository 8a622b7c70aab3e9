/*
 * Keeps the last critical error that the platform reports, until it is cleared.
 */
#include "runtime/input/dos_handlers.h"

#include "platform/state.h"

namespace runtime {
namespace {

struct DosHandlers {
  std::optional<platform::CriticalError> last_error;
};

DosHandlers& handlers() { return platform::program_state<DosHandlers>(); }

}  // namespace

void init_dos_handlers() {
  // Each error overwrites the one before, so a caller interested in one operation clears the
  // record first.
  platform::on_critical_error([](platform::CriticalError error) { handlers().last_error = error; });
}

std::optional<platform::CriticalError> last_critical_error() { return handlers().last_error; }

void clear_critical_error() { handlers().last_error.reset(); }

}  // namespace runtime
