#pragma once

#include <string_view>

// The Parameter Setup File: see docs/formats/setup-file.md.

namespace runtime {

/// Sets the screen attributes and the snow switch from the file, if there is one. Each bad line is
/// reported on the screen, where it waits for a key.
void read_setup_file(std::string_view name);

/// Writes the current settings. A failure is shown in the error box.
void write_setup_file(std::string_view name);

}  // namespace runtime
