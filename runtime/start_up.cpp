/*
 * Calls the runtime's initialisers in a fixed order, then gives the database screens `read_key` as
 * their source of keys.
 */
#include "runtime/start_up.h"

#include "runtime/dialogs/database_screens.h"
#include "runtime/dialogs/start_up.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/logon/logon.h"
#include "runtime/system/global_space.h"
#include "runtime/system/handle_table.h"
#include "runtime/system/memory.h"
#include "runtime/text/dates.h"
#include "runtime/windows/screen_settings.h"

namespace runtime {

void start_application_library() {
  init_handle_table();
  init_cursor_shapes();
  init_date_module();
  // This starts the input layer as well, since the fatal memory box has to wait for a key.
  init_heap_module();
  init_global_space();
  init_input_layer();
  init_security();
  init_window_system();
  init_ui_runtime();
  install_database_screens(read_key);
}

}  // namespace runtime
