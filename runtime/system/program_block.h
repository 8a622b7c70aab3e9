#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/result.h"

// Settings that a program keeps inside its own file. Declare a block once, in a source file:
//
//     constinit const auto kSettings = program_block("\x94MARKER_", "first contents");
//
// and use it only through the functions below. The marker must be spelled nowhere else, so that it
// occurs once in the program file.

namespace runtime {

template <std::size_t Size>
struct ProgramBlock {
  /// Never written. Of a true constant, GCC would put a second copy into the debug information.
  mutable std::array<char, Size> bytes{};

  operator std::span<const char>() const { return bytes; }
};

/// The marker, a zero, and the contents without the literal's closing zero. It is put together
/// while compiling, so the two literals leave no trace in the program.
template <std::size_t MarkerSize, std::size_t ContentsSize>
consteval auto program_block(const char (&marker)[MarkerSize],
                             const char (&contents)[ContentsSize]) {
  static_assert(MarkerSize > 2, "a marker has at least two characters");
  constexpr std::size_t kSize = MarkerSize + ContentsSize - 1;
  std::array<char, kSize> bytes{};
  std::copy_n(contents, ContentsSize - 1, std::copy_n(marker, MarkerSize, bytes.begin()));
  return ProgramBlock<kSize>{bytes};
}

/// The contents as the program file held them when this run started.
std::string program_block_contents(std::span<const char> block);

/// Gives the block new contents, of the same length, for the next run. This run goes on seeing the
/// old ones. A file that cannot be rewritten, or lacks the marker, stays as it was.
platform::Status write_block_into_program_file(std::span<const char> block,
                                               std::string_view contents);

}  // namespace runtime
