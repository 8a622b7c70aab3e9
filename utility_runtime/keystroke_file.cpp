#include "utility_runtime/keystroke_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/whole_number.h"

namespace utility_runtime {
namespace {

constexpr std::string_view kSeparators = " \t\r";

std::optional<std::uint8_t> take_number(std::string_view& line) {
  line.remove_prefix(std::min(line.find_first_not_of(kSeparators), line.size()));
  const std::string_view word = line.substr(0, line.find_first_of(kSeparators));
  line.remove_prefix(word.size());
  return platform::whole_number<std::uint8_t>(word);
}

}  // namespace

std::string keystroke_line(const RecordedKey& recorded) {
  std::string line;
  for (const bool flag : {is_extended(recorded.key), recorded.ctrl, recorded.alt}) {
    line += flag ? "1 " : "0 ";
  }
  return line + std::to_string(key_code(recorded.key)) + "\r\n";
}

std::optional<RecordedKey> parse_keystroke_line(std::string_view line) {
  std::array<std::uint8_t, 4> numbers{};
  for (std::uint8_t& number : numbers) {
    const std::optional<std::uint8_t> taken = take_number(line);
    if (!taken) return std::nullopt;
    number = *taken;
  }
  const auto [extended, ctrl, alt, code] = numbers;
  return RecordedKey{extended != 0 ? runtime::extended_key(code) : runtime::Key{code}, ctrl != 0,
                     alt != 0};
}

}  // namespace utility_runtime
