#pragma once

namespace utility_runtime {

/// Gives the dialogs this library's texts, layouts and limits, and starts their services.
void init_dialog_unit();

}  // namespace utility_runtime
