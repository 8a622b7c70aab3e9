#include "utility_runtime/start_up.h"

namespace utility_runtime {

void start_utility_library() {}

}  // namespace utility_runtime
