#pragma once

namespace runtime {

/// Shows the manual, loading it first if need be, until Esc. It starts on the page it was left on.
/// Without a manual, and while it is running already, it returns at once.
void run_manual_viewer();

}  // namespace runtime
