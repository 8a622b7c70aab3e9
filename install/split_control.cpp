#include "install/split_control.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "install/path_checks.h"
#include "install/record/layout.h"
#include "platform/whole_number.h"
#include "runtime/text/lines.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;

constexpr std::string_view kHeader = "Quendal Software SHARDKIT Utility V1.00";

enum Line : std::size_t { Header, JoinedName, Time, Unused, FirstPiece };

/// Signed or not: a time after 2043 has its top bit set.
std::optional<std::uint32_t> parse_32_bits(std::string_view line) {
  const auto value = platform::whole_number<std::int64_t>(trim_view(line));
  if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
      *value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(*value);
}

platform::DateTime unpack_dos_time(std::uint32_t packed) {
  const auto bits = [packed](int lowest, int count) {
    return static_cast<int>(packed >> lowest & ((1U << count) - 1));
  };
  return {.year = 1980 + bits(25, 7),
          .month = bits(21, 4),
          .day = bits(16, 5),
          .hour = bits(11, 5),
          .minute = bits(5, 6),
          .second = 2 * bits(0, 5)};
}

}  // namespace

bool is_split_control_name(std::string_view name) {
  return upper_case_text(name).find(".SI") != std::string::npos;
}

std::optional<SplitControl> parse_split_control(std::string_view text) {
  const std::vector<std::string_view> lines = text_file_lines(text);
  if (lines.size() <= FirstPiece || lines[Header] != kHeader) return std::nullopt;
  const std::optional<std::uint32_t> time = parse_32_bits(lines[Time]);
  if (!time || !parse_32_bits(lines[Unused])) return std::nullopt;

  SplitControl control{.joined_name = remove_blanks(lines[JoinedName].substr(0, kFileNameWidth)),
                       .modified = unpack_dos_time(*time)};
  for (std::size_t i = FirstPiece; i < lines.size(); ++i) {
    if (!is_blank_text(lines[i])) control.pieces.push_back(remove_blanks(lines[i]));
  }
  const bool names_are_plain =
      is_plain_file_name(control.joined_name) &&
      std::all_of(control.pieces.begin(), control.pieces.end(), is_plain_file_name);
  if (control.pieces.empty() || !names_are_plain) return std::nullopt;
  return control;
}

}  // namespace install
