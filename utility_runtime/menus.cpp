#include "utility_runtime/menus.h"

#include "runtime/menus/menu.h"

namespace utility_runtime {

void init_menu_runtime() {
  runtime::menu_profile() = {.mouse_stops_before_inactive = true, .read_fault_is_fatal = true};
}

}  // namespace utility_runtime
