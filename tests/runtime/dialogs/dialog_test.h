#pragma once

#include "runtime/dialogs/start_up.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_console.h"

namespace test {

/// A program whose dialogs have been started. The cursor is at column 1 of row 10.
class DialogTest : public ConsoleTest {
 protected:
  DialogTest() { runtime::init_ui_runtime(); }

  Screenshot shot;
};

}  // namespace test
