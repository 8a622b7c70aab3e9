#include "utility_runtime/fields.h"

#include "runtime/fields/settings.h"

namespace utility_runtime {

void init_field_unit() {
  runtime::field_settings().profile = {.longest_picture = 20, .tab_ends_field = false};
}

}  // namespace utility_runtime
