#pragma once

#include <string>

#include "tools/source.h"

namespace tools {

/// Numbered messages: see docs/formats/message-file.md.
std::string compile_message_file(Source& source);

}  // namespace tools
