#pragma once

namespace transfer {

/// XFERO from its start until the user quits.
void run_xfero();

}  // namespace transfer
