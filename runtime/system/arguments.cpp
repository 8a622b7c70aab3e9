/*
 * Passes on the platform's command line and environment; `argument` checks its number first, so a
 * negative one also gives an empty text.
 */
#include "runtime/system/arguments.h"

#include "platform/environment.h"

namespace runtime {

int argument_count() { return static_cast<int>(platform::arguments().size()); }

std::string argument(int number) {
  return number >= 0 && number < argument_count() ? platform::arguments()[number] : "";
}

std::string environment_value(std::string_view name) { return platform::environment_text(name); }

}  // namespace runtime
