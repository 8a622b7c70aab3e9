/*
 * Starts the engine once per program with a default profile, or again with a given one, and resets
 * and words its errors.
 */
#include "runtime/database/engine.h"

#include <utility>

#include "runtime/database/page_cache.h"
#include "runtime/system/memory.h"

namespace runtime {
namespace {

struct StartUp {
  bool done = false;
};

}  // namespace

void init_isam_engine() {
  // The flag is set before the steps below run, so a second call returns at once, even during the
  // first.
  if (std::exchange(platform::program_state<StartUp>().done, true)) return;
  init_heap_module();
  init_input_layer();
  start_engine({});
}

void start_engine(const EngineProfile& profile) {
  engine().profile = profile;
  allocate_page_cache();
}

void clear_io_error() {
  engine().result = IoResult::None;
  engine().latched = false;
}

std::string_view io_result_text(IoResult code) {
  const EngineProfile& profile = engine().profile;
  // The usual text is the fallback, so a profile need list only the codes that it rewords.
  const std::string_view usual =
      find_result_text(application_result_texts(), code, profile.unknown_result);
  return find_result_text(profile.reworded_results, code, usual);
}

}  // namespace runtime
