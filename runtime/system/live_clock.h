#pragma once

#include "platform/screen.h"
#include "runtime/text/times.h"

namespace runtime {

/// Keeps the time on the screen until a key is waiting, and leaves the key unread.
void show_live_clock(int column, int row, platform::Attribute attribute, ClockKind kind);

}  // namespace runtime
