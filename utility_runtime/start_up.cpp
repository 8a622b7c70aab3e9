#include "utility_runtime/start_up.h"

#include "runtime/dialogs/database_screens.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/global_space.h"
#include "runtime/system/handle_table.h"
#include "utility_runtime/database.h"
#include "utility_runtime/dialogs.h"
#include "utility_runtime/fields.h"
#include "utility_runtime/heap.h"
#include "utility_runtime/keystrokes.h"
#include "utility_runtime/manual.h"
#include "utility_runtime/menus.h"
#include "utility_runtime/message_file.h"
#include "utility_runtime/parent_block.h"
#include "utility_runtime/text.h"
#include "utility_runtime/windows.h"

namespace utility_runtime {

void start_utility_library() {
  install_heap_error_handler();
  runtime::init_global_space(runtime::StringForm::Counted);
  init_parent_block_module();
  runtime::init_input_layer();
  runtime::init_cursor_shapes();
  init_window_unit();
  init_help_window_unit();
  init_text_and_dates();
  init_field_unit();
  init_dialog_unit();
  init_menu_runtime();
  init_keystroke_unit();
  init_isam_engine();
  runtime::install_database_screens(runtime::read_real_key);  // a playback must not answer
  init_error_message_file();
  init_manual();
  runtime::init_handle_table();
}

}  // namespace utility_runtime
