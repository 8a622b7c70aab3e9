#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/fields/picture.h"
#include "runtime/input/key.h"
#include "runtime/windows/window.h"
#include "transfer/shell/fixed_windows.h"

// How every data-entry window of the program is edited.

namespace transfer {

/// What a field's check makes of its value.
struct Verdict {
  enum class Outcome { Passed, Refused, AcceptsForm };

  Outcome outcome = Outcome::Passed;
  std::string message;

  static Verdict pass() { return {}; }

  /// The field is edited again, after the message, if any, on the error line.
  static Verdict refuse(std::string_view why = {}) { return {Outcome::Refused, std::string(why)}; }

  /// As if F10 had been pressed and every field had passed.
  static Verdict accept_form() { return {Outcome::AcceptsForm, {}}; }
};

struct FormField {
  int column = 1;
  int row = 1;
  std::string_view picture;
  std::string* value = nullptr;  ///< as long as the picture asks
  runtime::FieldType type = runtime::FieldType::Text;
  bool may_be_blank = false;  ///< a number that F5 leaves blank, instead of 0
  std::optional<Help> help;

  /// Runs when the field is left with any key but Esc, F1 or Up. It may change the value.
  std::function<Verdict()> check;
};

/// Writes the value as it stands while another field is edited.
void show_form_field(const FormField& field, runtime::Window* window);

/// Edits one field until it is left with a key other than F1 and has passed its check, and gives
/// that key: Enter when a one-position field ended by itself, F10 when the check accepts the form.
runtime::Key edit_form_field(const FormField& field, runtime::Window* window);

/// Shows all fields and edits them from the first, round and round, until Esc, F10 or one of
/// `also_ending`, and gives that key. F10 holds only once the other fields pass their checks too.
runtime::Key edit_form(std::span<const FormField> fields, runtime::Window* window,
                       std::initializer_list<runtime::Key> also_ending = {});

}  // namespace transfer
