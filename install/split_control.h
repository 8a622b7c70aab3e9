#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

namespace install {

/// What a split control file says. See docs/formats/split-control-file.md.
struct SplitControl {
  std::string joined_name;
  platform::DateTime modified;
  std::vector<std::string> pieces;  ///< at least one
};

/// Whether a file entry names a split control file.
bool is_split_control_name(std::string_view name);

/// Nothing when the text is no control file, or when one of its names is not a plain file name.
std::optional<SplitControl> parse_split_control(std::string_view text);

}  // namespace install
