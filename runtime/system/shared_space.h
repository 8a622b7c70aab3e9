#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/shared_memory.h"
#include "runtime/text/string_form.h"

// Tagged blocks that a parent program names to its children with a `KVGV` argument. See
// docs/formats/global-space.md.

namespace runtime {

inline constexpr std::string_view kSpaceArgumentPrefix = "KVGV";

/// The eight characters after the prefix. Decoding gives nothing for fewer.
std::string encode_space_argument(platform::FarAddress address);
std::optional<platform::FarAddress> decode_space_argument(std::string_view characters);

struct SharedSpace {
  platform::SharedMemory block;
  std::span<char> data;  ///< the block after its tag and size
  bool inherited = false;
};

/// The first block with this tag that an argument names, or else a new one whose data are zeros
/// and whose tag is in `form`. Ends the program when there is neither.
SharedSpace find_or_create_space(std::string_view tag, std::size_t data_size, StringForm form);

}  // namespace runtime
