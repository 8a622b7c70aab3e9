#pragma once

namespace utility_runtime {

/// Starts every unit of the utility library, in their fixed order. Each gives the `runtime` module
/// beneath it this library's limits, texts and rules. Call it once, first thing in the program.
void start_utility_library();

}  // namespace utility_runtime
