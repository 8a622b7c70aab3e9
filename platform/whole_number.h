#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

/// Nothing unless the text is a decimal number that fits the type, with nothing before or after it.
template <class Number>
std::optional<Number> whole_number(std::string_view text) {
  const char* const end = text.data() + text.size();
  Number number = 0;
  const std::from_chars_result parsed = std::from_chars(text.data(), end, number);
  if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
  return number;
}

}  // namespace platform
