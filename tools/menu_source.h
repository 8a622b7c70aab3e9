#pragma once

#include <string>

#include "tools/source.h"

namespace tools {

/// The bytes of a menu file, with its menus numbered, sized and placed.
std::string compile_menu_file(Source& source);

}  // namespace tools
