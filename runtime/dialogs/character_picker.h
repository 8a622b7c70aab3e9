#pragma once

#include <optional>

#include "platform/screen.h"
#include "runtime/input/key.h"

namespace runtime {

/// Offers every character of the code page. The result is the key that would type the chosen one,
/// or F2, which also ends the picker; nothing after Esc. A colour of 0 means the usual one.
std::optional<Key> pick_character(platform::Attribute colour = 0,
                                  platform::Attribute help_colour = 0);

}  // namespace runtime
