/*
 * Keeps a list of callbacks that one call runs and empties, last registered first.
 */
#include "platform/state.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& forgetters() {
  static std::vector<void (*)()> list;
  return list;
}

bool forgetting = false;

}  // namespace

void on_forget(void (*forget)()) { forgetters().push_back(forget); }

void forget_program_state() {
  forgetting = true;
  while (!forgetters().empty()) {
    const auto forget = forgetters().back();
    // Taken off before it runs, so a callback may register another, which this loop then runs too.
    forgetters().pop_back();
    forget();
  }
  forgetting = false;
}

bool forgetting_program_state() { return forgetting; }

}  // namespace platform
