#pragma once

#include <string>
#include <string_view>

#include "tools/source.h"

namespace tools {

/// The bytes of the file that a source describes. The source's name tells the format: `VQ.KVW.txt`
/// (or just `VQ.KVW`) is a screen file. A mistake is a `SourceError`.
std::string compile(const std::string& source_name, std::string_view utf8);

}  // namespace tools
