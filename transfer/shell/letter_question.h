#pragma once

#include <optional>
#include <string_view>

#include "transfer/shell/fixed_windows.h"

namespace transfer {

/// A question that is answered with one character.
struct LetterQuestion {
  std::string_view prompt;
  std::string_view answers;
  std::string_view usual;
  Help help{};
  std::string_view picture = "U";
};

/// Asks in an input box until it gets one of the answers. Nothing after Esc.
std::optional<char> ask_letter(const LetterQuestion& question);

}  // namespace transfer
