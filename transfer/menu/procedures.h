#pragma once

#include "runtime/menus/menu.h"

namespace transfer {

/// Runs what a `command` of XFERO.DMU names. Any other number does nothing.
void run_menu_procedure(int number, runtime::MenuSystem& system);

}  // namespace transfer
