#pragma once

namespace utility_runtime {

/// Starts the heap module, whose fatal box only a real key dismisses, not a playback.
void install_heap_error_handler();

}  // namespace utility_runtime
