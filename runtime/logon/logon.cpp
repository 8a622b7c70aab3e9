/*
 * Runs the windows for logging on and for changing a password, one field at a time. `ask` returns
 * the text and leaves the key that ended the field in the shared field editor, so `ended_with` has
 * to be called before the next `ask`. `check_logon` decides on a logon and records it, while
 * `change_password_dialog` only returns scrambled text and leaves storing it to its caller.
 */
#include "runtime/logon/logon.h"

#include <algorithm>
#include <cstddef>

#include "runtime/dialogs/start_up.h"
#include "runtime/fields/editor.h"
#include "runtime/fields/exit_keys.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/logon/master_password.h"
#include "runtime/logon/operators.h"
#include "runtime/logon/scramble.h"
#include "runtime/system/global_space.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/status_message.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

struct Prompt {
  std::string_view text;
  std::string_view picture;
};

constexpr Prompt kOperatorPrompt{"Operator : ", "8U"};
constexpr Prompt kPasswordPrompt{"Password : ", "8B"};
constexpr Prompt kVerifyPrompt{"Verify   : ", "8B"};
constexpr std::string_view kLogonTitle = "Security Logon (Esc-Abort)";
constexpr std::string_view kChangeTitle = "Change Password (Esc-Abort)";
constexpr std::string_view kUpdatingMessage = "Updating Master Values...";

constexpr Attribute kAlert = on(Yellow, Red);
constexpr int kWrongPasswordHertz = 900;
constexpr int kUnconfirmedHertz = 2000;
constexpr double kToneSeconds = 0.1;

/// The width of both windows.
constexpr int size_logon_windows() {
  constexpr std::size_t kMargin = 12;
  // The longest text is `kChangeTitle` with 27 characters, which makes the width 39.
  return static_cast<int>(
      kMargin +
      std::max({kOperatorPrompt.text.size(), kPasswordPrompt.text.size(), kVerifyPrompt.text.size(),
                kLogonTitle.size(), kChangeTitle.size(), kUpdatingMessage.size()}));
}

OwnedWindow show_logon_window(std::string_view title) {
  OwnedWindow window = open_window({.area = {18, 10, size_logon_windows(), 1},
                                    .colours = {.fill = kAlert, .shadow = kShadow},
                                    .title = title});
  set_window_shown(true, window);
  return window;
}

/// The answer in capitals, filled up with blanks.
std::string ask(const Prompt& prompt, Window* window) {
  write_window_text(prompt.text, kKeepAttribute, 1, 1, window);
  // Starts at the full 8 blanks because names are compared with their padding.
  std::string answer(kPasswordLength, ' ');
  // The field begins right after the prompt: 11 characters of prompt put it in column 12.
  get_field(answer, {.column = static_cast<int>(prompt.text.size()) + 1,
                     .picture = prompt.picture,
                     .attribute = kAlert,
                     .window = window});
  return upper_case_text(answer);
}

bool ended_with(Key key) { return field_editor().last_key == key; }

}  // namespace

void init_security() {
  init_utilities();
  init_global_space();
  init_input_layer();
  init_ui_runtime();
  init_window_system();
}

void logon_dialog() {
  // Comes first, so that a return for want of a window leaves level 0.
  set_access_level(0);
  const OwnedWindow window = show_logon_window(kLogonTitle);
  if (window == nullptr) return;
  platform::File password_file = open_password_file();

  const std::string name = ask(kOperatorPrompt, window);
  // The name is asked once; only the password is asked again after a failure.
  do {
    if (!check_logon(name, ask(kPasswordPrompt, window), password_file)) {
      tone(kWrongPasswordHertz, kToneSeconds);
    } else if (ended_with(Key::Enter) || ended_with(Key::F10)) {
      return;
    }
  } while (!ended_with(Key::Esc));
}

std::string change_password_dialog(std::string_view old, std::uint8_t key) {
  const OwnedWindow window = show_logon_window(kChangeTitle);
  if (window == nullptr) return {};

  while (true) {
    const std::string password = ask(kPasswordPrompt, window);
    if (ended_with(Key::Esc)) return {};
    // The second field is asked even when the first is blank, since the blank test comes after it.
    const bool confirmed = ask(kVerifyPrompt, window) == password && !is_blank_text(password);
    if (!confirmed) tone(kUnconfirmedHertz, kToneSeconds);
    // Esc in the second field gives up even if both entries agree.
    if (ended_with(Key::Esc)) return {};
    if (confirmed) {
      const std::string scrambled = scramble_password(Scrambling::Scramble, password, key);
      // Both sides are scrambled, so `old` must have been made with the same `key` for an
      // unchanged password to be noticed.
      return scrambled == old ? "" : scrambled;
    }
  }
}

void change_master_password() {
  const std::string scrambled = change_password_dialog(master_password(), kMasterKey);
  // Empty means given up or unchanged; either way the program's file is not rewritten.
  if (scrambled.empty()) return;
  show_status_message(nullptr, kUpdatingMessage);
  store_master_password(scrambled);
  show_status_message(nullptr, "");
}

}  // namespace runtime
