/*
 * Brings up the runtime once, the lower modules before the dialog services. Both entry points test
 * the same flag in the program state, but only `start_dialog_services` sets it.
 */
#include "runtime/dialogs/start_up.h"

#include "platform/screen.h"
#include "platform/state.h"
#include "runtime/dialogs/character_picker.h"
#include "runtime/dialogs/data_path.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/dialogs/setup_file.h"
#include "runtime/fields/editor.h"
#include "runtime/fields/settings.h"
#include "runtime/input/cursor.h"
#include "runtime/input/dos_handlers.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/global_space.h"
#include "runtime/system/memory.h"
#include "runtime/text/dates.h"
#include "runtime/windows/screen_settings.h"

namespace runtime {
namespace {

constexpr int kFirstCursorRow = 10;

struct DialogServices {
  bool started = false;
};

bool& started() { return platform::program_state<DialogServices>().started; }

}  // namespace

void init_ui_runtime() {
  if (started()) return;
  init_global_space();
  init_heap_module();
  init_cursor_shapes();
  init_dos_handlers();
  init_input_layer();
  init_date_module();
  init_window_system();

  platform::clear_screen();
  move_cursor(1, kFirstCursorRow);
  // The flag must still be unset here, or this call would return without installing the hooks.
  start_dialog_services();
}

void start_dialog_services() {
  if (started()) return;
  // Set before the work below, so a nested call to either entry point returns at once.
  started() = true;

  input_flags().activity = true;
  input_hooks().idle = check_screen_saver;
  field_editor().pick_character = [] { return pick_character(); };

  read_setup_file("KVATTR.SET");
  // Has to follow the setup file, whose "AV=" line may change the field attribute copied here.
  field_settings().default_attribute = field_settings().attributes.field;
  set_data_path("");
}

}  // namespace runtime
