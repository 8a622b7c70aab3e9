/*
 * Decides which keys end a field. The switch settles Enter, Esc and the Tab group first; other
 * extended keys are looked up in a set in the program state, which starts with the standard keys
 * and can grow.
 */
#include "runtime/fields/exit_keys.h"

#include "platform/state.h"
#include "runtime/fields/settings.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/charset.h"

namespace runtime {
namespace {

constexpr CharSet standard_exit_codes() {
  using enum Key;
  CharSet codes = charset_range(key_code(ShiftF1), key_code(AltF10));
  // F5 is absent because `apply_control_key` uses it to clear the field.
  for (const Key key : {F1, F2, F3, F4, F6, F7, F8, F9, F10, Up, Down, PgUp, PgDn, CtrlPgUp,
                        CtrlPgDn, CtrlHome, CtrlEnd}) {
    charset_add(codes, key_code(key));
  }
  return codes;
}

struct ExitKeys {
  CharSet extended_codes = standard_exit_codes();
};

CharSet& exit_codes() { return platform::program_state<ExitKeys>().extended_codes; }

}  // namespace

bool is_field_exit_key(Key key) {
  switch (key) {
    case Key::Enter:
    case Key::Esc: return true;
    case Key::Tab:
    case Key::ShiftTab:
    case Key::CtrlEnter: return field_settings().profile.tab_ends_field;
    // The set holds bare codes, so `is_extended` keeps out an ordinary character with the same
    // code.
    default: return is_extended(key) && charset_contains(exit_codes(), key_code(key));
  }
}

void init_utilities() {
  init_input_layer();
  field_settings().profile.tab_ends_field = true;
}

// Has no effect for the Tab group, which never reaches the set.
void add_field_exit_key(Key key) { charset_add(exit_codes(), key_code(key)); }

}  // namespace runtime
