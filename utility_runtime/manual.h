#pragma once

namespace utility_runtime {

/// Starts `runtime/manual` with this library's texts and keys. The dialogs must be running.
void init_manual();

}  // namespace utility_runtime
