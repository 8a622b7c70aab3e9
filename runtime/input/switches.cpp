/*
 * Compares all that follows the dash or slash, so "/KX" is not the switch "K".
 */
#include "runtime/input/switches.h"

#include <algorithm>

#include "platform/environment.h"
#include "runtime/text/national.h"

namespace runtime {

bool has_switch(std::string_view name) {
  const auto& arguments = platform::arguments();
  return std::any_of(arguments.begin(), arguments.end(), [&](std::string_view argument) {
    // This test also keeps `substr(1)` from throwing on an empty argument.
    return (argument.starts_with('-') || argument.starts_with('/')) &&
           equal_ignoring_case(argument.substr(1), name);
  });
}

}  // namespace runtime
