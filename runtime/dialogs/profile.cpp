/*
 * Keeps the dialogs' settings in program state, open to change by reference.
 */
#include "runtime/dialogs/profile.h"

#include "platform/state.h"

namespace runtime {

DialogProfile& dialog_profile() { return platform::program_state<DialogProfile>(); }

}  // namespace runtime
