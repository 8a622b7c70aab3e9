#pragma once

#include <cstddef>
#include <string_view>

// A block by which a parent program makes itself known. See docs/formats/global-space.md.

namespace utility_runtime {

inline constexpr std::string_view kParentBlockTag = "KVPAPGEN";
inline constexpr std::size_t kParentBlockDataSize = 401;

/// Attaches to the block that a `KVGV` argument names, or creates one for this run.
void init_parent_block_module();

/// Whether a parent program started this one.
bool parent_block_inherited();

}  // namespace utility_runtime
