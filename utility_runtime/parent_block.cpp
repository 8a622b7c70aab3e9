#include "utility_runtime/parent_block.h"

#include <optional>

#include "platform/program.h"
#include "platform/state.h"
#include "runtime/system/shared_space.h"

namespace utility_runtime {
namespace {

struct ParentBlock {
  std::optional<runtime::SharedSpace> space;
};

std::optional<runtime::SharedSpace>& held_space() {
  return platform::program_state<ParentBlock>().space;
}

/// The five texts of a new block are empty already.
void fill_parent_block(runtime::SharedSpace& space) { space.data.back() = ' '; }

void release_parent_block() { held_space().reset(); }

}  // namespace

void init_parent_block_module() {
  runtime::SharedSpace& space = held_space().emplace(runtime::find_or_create_space(
      kParentBlockTag, kParentBlockDataSize, runtime::StringForm::Counted));
  if (space.inherited) return;
  fill_parent_block(space);
  platform::at_program_end(release_parent_block);
}

bool parent_block_inherited() {
  const std::optional<runtime::SharedSpace>& space = held_space();
  return space && space->inherited;
}

}  // namespace utility_runtime
