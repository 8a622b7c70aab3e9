#pragma once

#include <string_view>

#include "runtime/menus/menu.h"
#include "runtime/menus/menu_file.h"

namespace runtime {

/// Finds `system.file_name` on the search path and loads it in place of what the system held. The
/// file also sets the background fill and the status positions. Nothing is drawn yet, and the file
/// does not stay open.
///
/// The lowest-numbered menu becomes current; there is none when the load failed. A file that is
/// found but cannot be used still gives the default line windows.
void load_menu_file(MenuSystem& system, MenuRange range = {});

/// The same from a file's bytes.
void load_menus(MenuSystem& system, std::string_view bytes, MenuRange range = {});

}  // namespace runtime
