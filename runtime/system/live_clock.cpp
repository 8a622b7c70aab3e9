/*
 * Gives `wait_for_key` a step that writes the time at a fixed place and puts the former text
 * attribute back; the cursor stays behind the clock.
 */
#include "runtime/system/live_clock.h"

#include "runtime/input/keyboard.h"

namespace runtime {

void show_live_clock(int column, int row, platform::Attribute attribute, ClockKind kind) {
  wait_for_key([=] {
    const platform::Attribute former = platform::text_attribute();
    platform::set_text_attribute(attribute);
    platform::move_cursor(column, row);
    platform::write_console(clock_text(kind));
    platform::set_text_attribute(former);
  });
}

}  // namespace runtime
