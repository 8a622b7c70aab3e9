/*
 * Raises the program's limit on open files to `kHandleCount` and puts the old one back at the end.
 * `former_count` links the two steps: it is set only after a successful raise, so without one
 * `restore_handle_table` changes nothing.
 */
#include "runtime/system/handle_table.h"

#include <optional>

#include "platform/handle_limit.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/state.h"
#include "runtime/input/keyboard.h"

namespace runtime {
namespace {

struct HandleTable {
  bool initialised = false;
  std::optional<int> former_count;  ///< while the table is raised
};

HandleTable& table() { return platform::program_state<HandleTable>(); }

}  // namespace

void init_handle_table() {
  if (table().initialised) return;
  table().initialised = true;
  platform::at_program_end(restore_handle_table);
  extend_handle_table();
}

void extend_handle_table() {
  const int count = platform::handle_limit();
  // A limit that is already high enough is never lowered.
  if (count >= kHandleCount) return;
  if (platform::set_handle_limit(kHandleCount)) {
    table().former_count = count;
    return;
  }
  platform::write_console("Unable to Extend File Handle Count.  Press Any Key\r\n");
  read_real_key();
}

void restore_handle_table() {
  if (const std::optional<int> count = table().former_count) platform::set_handle_limit(*count);
  // Forgetting the count makes a second restore harmless, and a later extension notes it afresh.
  table().former_count.reset();
}

}  // namespace runtime
