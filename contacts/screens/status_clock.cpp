/*
 * Redraws the clock and the lock keys from inside the keyboard wait, reading their positions
 * afresh each time.
 */
#include "contacts/screens/status_clock.h"

#include "runtime/input/keyboard.h"
#include "runtime/text/times.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

void show_at(const PositionTriplet& position, std::string_view text) {
  // Column 0 means that the item has no place on the screen, so nothing is drawn.
  if (position.column == 0) return;
  write_window_text(text, kKeepAttribute, position.column, position.row, kWholeScreen);
}

}  // namespace

void status_clock_wait() {
  wait_for_key([] {
    const StatusPositions& positions = display_settings().positions;
    show_at(positions.clock, clock_text(static_cast<ClockKind>(positions.clock.option)));
    show_at(positions.lock_keys, lock_keys_status_text());
  });
}

}  // namespace contacts
