#pragma once

#include <string>

#include "tools/source.h"

namespace tools {

/// The bytes of an on-line manual, with its overview, index and cross references worked out.
std::string compile_manual(Source& source);

}  // namespace tools
