#pragma once

#include <string>

#include "tools/source.h"

namespace tools {

/// The bytes of a screen file or a help-window file.
std::string compile_screen_file(Source& source);

}  // namespace tools
