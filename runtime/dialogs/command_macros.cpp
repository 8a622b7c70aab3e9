/*
 * Expands macros in a command text, in place. expand takes the first macro, cuts out its
 * arguments, expands those recursively, lets run_macro ask the user or look up a value, and puts
 * the result where the macro stood. An empty Expansion means that a step was abandoned, which ends
 * every level of the recursion. The picker mask is kept in the program state because
 * pick_file_on_f2 gets nothing but the typed value.
 */
#include "runtime/dialogs/command_macros.h"

#include <optional>
#include <utility>

#include "platform/code_page.h"
#include "platform/override.h"
#include "platform/state.h"
#include "runtime/dialogs/choose_box.h"
#include "runtime/dialogs/file_picker.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/fields/editor.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/arguments.h"
#include "runtime/text/strings.h"
#include "runtime/windows/screen_settings.h"

namespace runtime {
namespace {

constexpr char kMacroMark = U'¿'_pc;

/// Far more than any command holds, so only a macro that brings itself back uses them up.
constexpr int kMostMacros = 256;

/// Nothing when the step was abandoned.
using Expansion = std::optional<std::string>;

struct PickerMask {
  std::string mask;
};

std::string& picker_mask() { return platform::program_state<PickerMask>().mask; }

Expansion ask_text(std::string_view prompt, Validator validator = {}) {
  const Answer answer =
      input_box({.prompt = prompt, .picture = "80X", .validator = std::move(validator)});
  return answer.cancelled() ? Expansion() : trim_right(answer.value);
}

Expansion ask_code(std::string_view codes, std::string_view descriptions) {
  field_editor().last_key = Key::None;  // a list too short for a box leaves it alone
  // With Esc allowed, a box records the key that ended it, which is how the return below tells an
  // abandoned box from an empty code.
  const platform::Override escape(choose_settings().escape_allowed, true);
  std::string code;
  choose_from_list(codes, descriptions, code);
  return field_editor().last_key == Key::Esc ? Expansion() : code;
}

Expansion ask_file(const std::string& first, const std::string& second) {
  const bool has_prompt = !first.empty() && !second.empty();
  // A single argument is the mask, not a prompt. The mask must be stored before the prompt opens,
  // because F2 reads it from there.
  picker_mask() = second.empty() ? first : second;
  Expansion name =
      has_prompt ? ask_text(first, pick_file_on_f2) : pick_file({.mask = picker_mask()});
  if (name == "") name.reset();
  return name;
}

constexpr int argument_count_of(char letter) {
  if (letter == 'C' || letter == 'D') return 2;
  return letter == '@' || letter == 'E' ? 1 : 0;
}

Expansion run_macro(char letter, const std::string& first, const std::string& second) {
  switch (letter) {
    case '@': return ask_text(first);
    case 'C': return ask_code(first, second);
    case 'D': return ask_file(first, second);
    case 'E': return environment_value(first);
    case 'K': return input_flags().enhanced ? "" : "-K";
    case 'L': return display_settings().monochrome ? "-LCD" : "";
    default: return "";
  }
}

bool expand(std::string& text, int& macros_left) {
  // Each search starts at the front again, so macros inside a result that was just inserted are
  // found as well.
  for (std::size_t at = text.find(kMacroMark); at != std::string::npos;
       at = text.find(kMacroMark)) {
    const char letter = text[at + 1];
    const int arguments = argument_count_of(letter);
    std::string first = arguments >= 1 ? take_macro_argument(text, at) : "";
    std::string second = arguments >= 2 ? take_macro_argument(text, at) : "";

    // The arguments share one count with the outer text, so nesting cannot get round the limit. If
    // the first argument fails, the second is not expanded and the macro is not run.
    const bool ready =
        --macros_left >= 0 && expand(first, macros_left) && expand(second, macros_left);
    const Expansion result = ready ? run_macro(letter, first, second) : std::nullopt;
    text.replace(at, 2, result.value_or(""));
    if (!result) return false;
  }
  return true;
}

}  // namespace

bool expand_command_macros(std::string& command) {
  int macros_left = kMostMacros;
  return expand(command, macros_left);
}

// Counts nested parentheses. From ¿C(a(b))(c) the first call returns a(b) and leaves ¿C(c), so a
// second call at the same position returns c. An unclosed group runs to the end of the text.
std::string take_macro_argument(std::string& command, std::size_t position) {
  const std::size_t open = position + 2;
  if (open >= command.size() || command[open] != '(') return "";

  std::size_t close = open + 1;
  for (int depth = 1; close < command.size(); ++close) {
    if (command[close] == '(') ++depth;
    if (command[close] == ')' && --depth == 0) break;
  }
  std::string group = command.substr(open + 1, close - open - 1);
  command.erase(open, close - open + 1);
  return group;
}

bool pick_file_on_f2(std::string& value) {
  if (field_editor().last_key == Key::F2) {
    value = pick_file({.mask = picker_mask()});
    // Uses up the F2, so that the next check does not open the picker again.
    field_editor().last_key = Key::Space;
  }
  return true;
}

}  // namespace runtime
