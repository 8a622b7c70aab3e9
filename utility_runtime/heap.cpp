#include "utility_runtime/heap.h"

#include "runtime/system/memory.h"

namespace utility_runtime {

void install_heap_error_handler() {
  runtime::heap_profile() = {.read_answer = runtime::read_real_key};
  runtime::init_heap_module();
}

}  // namespace utility_runtime
