#pragma once

#include <string>

#include "install/record/configuration.h"
#include "tools/source.h"

namespace tools {

/// The installer's configuration record, marks included.
std::string install_record_bytes(const install::Configuration& configuration);

/// The same from its source: see docs/formats/install-record.md.
std::string compile_install_record(Source& source);

}  // namespace tools
