// Shows a window, runs CHILD.EXE, and then asks a question.

#include "platform/program.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/windows/window_text.h"
#include "utility_runtime/run_program.h"
#include "utility_runtime/start_up.h"

// Puts one question before the child program and one after it, with a window open throughout, so a
// test can tell whether the parent's screen and keyboard still work afterwards. Any second answer
// but "ok" goes to fail_program.
int main(int argc, char** argv) {
  using namespace runtime;
  return platform::run_main(argc, argv, [] {
    utility_runtime::start_utility_library();
    const OwnedWindow window = open_picture_window({.area = {30, 12, 20, 1}}, "Parent's window");
    set_window_shown(true, window);
    input_box({.prompt = "Before", .picture = "5X"});

    utility_runtime::run_program("CHILD.EXE", " -LCD  $HOME;x ");
    const Answer answer = input_box({.prompt = "After", .picture = "2X"});
    if (answer.value != "ok") platform::fail_program("the answer was " + answer.value);
  });
}
