#pragma once

#include "runtime/menus/menu.h"
#include "tools/palette.h"
#include "tools/source.h"

namespace tools {

struct HelpColours {
  runtime::Attribute text = on(runtime::White, runtime::Green);
  runtime::Attribute frame = on(runtime::Yellow, runtime::Green);
  runtime::Attribute strong = on(runtime::Yellow, runtime::Green);
};

/// Reads the rest of an `item` statement, and the help behind it. The item has no place yet, and
/// one that opens a menu has that menu's name as its target.
runtime::MenuItem read_menu_item(Statement& statement, Source& source, const Palette& palette,
                                 const HelpColours& help_colours);

}  // namespace tools
