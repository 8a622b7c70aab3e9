#include "platform/console.h"

#include <utility>

#include "platform/host_console.h"

namespace platform {
namespace {

/// Not a `program_state`: a console outlives the programs that run on it.
Console* plugged_console = nullptr;

}  // namespace

Console& console() {
  static HostConsole without_terminal;
  return plugged_console != nullptr ? *plugged_console : without_terminal;
}

ConsolePlug::ConsolePlug(Console& plugged) : former_(std::exchange(plugged_console, &plugged)) {}

ConsolePlug::~ConsolePlug() { plugged_console = former_; }

}  // namespace platform
