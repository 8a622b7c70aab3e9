// The smallest program on the platform layer, for the tests of the real terminal. Its first
// argument says what it does.

#include <csignal>
#include <map>
#include <string>

#include "platform/environment.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/windows/window_text.h"
#include "utility_runtime/keystrokes.h"
#include "utility_runtime/run_program.h"
#include "utility_runtime/start_up.h"

namespace {

using namespace runtime;

void say(int row, const std::string& text) {
  clear_screen_line(row);
  platform::write_console(text);
}

void leave_file(std::string_view name, std::string_view content) {
  if (!platform::replace_file(name, content)) platform::fail_program("Cannot write");
}

/// Every glyph from row 1, and every attribute from row 6 and at the very end of the screen.
void show_chart() {
  const std::span<platform::Cell> cells = platform::video_memory();
  for (int code = 0; code < 256; ++code) {
    cells[code].character = static_cast<char>(code);
    cells[5 * platform::kScreenColumns + code] = {'x', static_cast<platform::Attribute>(code)};
  }
  say(12, "ready");
  platform::video_memory().back() = {'#', platform::on(platform::Yellow, platform::Blue)};
  while (read_key() != Key::Esc) set_cursor_shape(CursorShape::Hidden);
}

/// Reads keys up to a full stop and leaves their values in KEYS.
void log_keys() {
  std::string log;
  say(2, "ready");
  int count = 0;
  for (Key key = read_key(); key != character_key('.'); key = read_key()) {
    log += std::to_string(static_cast<int>(key)) + " ";
    say(3, "keys: " + std::to_string(++count) + ".");
  }
  leave_file("KEYS", log);
}

void log_keys_with_macros() {
  utility_runtime::start_utility_library();
  utility_runtime::install_keystroke_hooks();
  log_keys();
}

/// Waits behind a running clock, and then ends as the key says.
void end_on_request() {
  platform::at_program_end([] { leave_file("ENDED", ""); });
  set_cursor_shape(CursorShape::Hidden);
  int ticks = 0;
  wait_for_key([&] { say(1, "ready, tick " + std::to_string(++ticks)); });
  const char request = key_character(read_key());
  if (request == 'f') platform::fail_program("Cannot go on: it was asked to fail");
  if (request == 'c') std::raise(SIGSEGV);
}

/// Never waits, like an export that a key aborts, and shows its progress.
void work_until_key() {
  say(1, "working");
  while (!key_waiting()) platform::keep_screen_fresh();
}

void run_child() {
  say(1, "ready");
  read_key();
  const platform::Result<int> code = platform::run_child({"CHILD"});
  say(2, "child gave " + (code ? std::to_string(*code) : code.status().reason()));
  beep(Beep::Error);
  while (read_key() != Key::Enter) continue;
}

/// Shows a window, runs CHILD.EXE as a utility does, and then asks a question.
void run_child_between_questions() {
  utility_runtime::start_utility_library();
  const OwnedWindow window = open_picture_window({.area = {30, 12, 20, 1}}, "Parent's window");
  set_window_shown(true, window);
  input_box({.prompt = "Before", .picture = "5X"});

  utility_runtime::run_program("CHILD.EXE", " -LCD  $HOME;x ");
  const Answer answer = input_box({.prompt = "After", .picture = "2X"});
  if (answer.value != "ok") platform::fail_program("the answer was " + answer.value);
}

}  // namespace

int main(int argc, char** argv) {
  return platform::run_main(argc, argv, [] {
    const std::map<std::string, void (*)()> jobs{
        {"chart", show_chart},
        {"keys", log_keys},
        {"macros", log_keys_with_macros},
        {"end", end_on_request},
        {"work", work_until_key},
        {"child", run_child},
        {"utility", run_child_between_questions},
    };
    jobs.at(platform::arguments().at(1))();
  });
}
