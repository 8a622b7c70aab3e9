#pragma once

#include <optional>

#include "runtime/dialogs/colours.h"
#include "runtime/input/key.h"

namespace runtime {

/// Offers every character of the code page. The result is the key that would type the chosen one,
/// or F2, which also ends the picker; nothing after Esc.
std::optional<Key> pick_character(Attribute colour = kUsualColour,
                                  Attribute help_colour = kUsualColour);

}  // namespace runtime
