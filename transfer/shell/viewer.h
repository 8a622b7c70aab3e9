#pragma once

#include "transfer/shell/fixed_windows.h"
#include "transfer/shell/hand_over.h"

namespace transfer {

WindowTable viewer_windows();

/// Shows the definition's summary and key tables page by page, and on F its fields one by one. It
/// needs no data file to be selected.
void view_definition(const HandOver& hand_over);

}  // namespace transfer
