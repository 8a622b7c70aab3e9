#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/input/key.h"

namespace utility_runtime {

struct RecordedKey {
  runtime::Key key = runtime::Key::None;
  bool ctrl = false;
  bool alt = false;
};

/// With its line end.
std::string keystroke_line(const RecordedKey& recorded);

/// Nothing unless the line begins with four numbers, the last of them a key code.
std::optional<RecordedKey> parse_keystroke_line(std::string_view line);

}  // namespace utility_runtime
