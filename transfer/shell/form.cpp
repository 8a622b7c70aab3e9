/*
 * Edits data-entry fields one at a time and decides from the key and the field's check where to go
 * next. edit_until_passed stays on one field until its value passes or the user leaves it
 * backwards or by Esc; edit_form moves between the fields and lets F10 through only after the
 * other checks. The values are the caller's own strings, which a check may change, so a field is
 * drawn again after its check.
 */
#include "transfer/shell/form.h"

#include <algorithm>

#include "runtime/dialogs/help_box.h"
#include "runtime/fields/editor.h"
#include "transfer/shell/messages.h"

namespace transfer {
namespace {

using namespace runtime;
using Outcome = Verdict::Outcome;

FieldView view_of(const FormField& field, Attribute attribute, Window* window) {
  return {.column = field.column,
          .row = field.row,
          .type = field.type,
          .picture = field.picture,
          .may_be_blank = field.may_be_blank,
          .attribute = attribute,
          .window = window};
}

Outcome run_check(const FormField& field, Window* window) {
  if (!field.check) return Outcome::Passed;
  const Verdict verdict = field.check();
  show_form_field(field, window);
  if (!verdict.message.empty()) show_error_line(verdict.message);
  return verdict.outcome;
}

Key edit_value(const FormField& field, Window* window) {
  get_field(*field.value, view_of(field, emphasis(), window));
  const Key key = field_editor().last_key;
  // During a playback a refusal's message does not wait for a key and is still standing here, so
  // it is closed once the field has been edited again.
  close_error_line();
  // Takes the field from the emphasis it has while edited back to the normal field colour.
  show_form_field(field, window);
  return key == Key::None ? Key::Enter : key;
}

// The outcome tells a pressed F10, which still needs the other checks, from a check that accepts
// the whole form at once.
struct Exit {
  Key key;
  Outcome outcome;
};

Exit edit_until_passed(const FormField& field, Window* window) {
  while (true) {
    const Key key = edit_value(field, window);
    // No check runs, so a field with a bad value can be left by Up. A later F10 from another field
    // still checks it.
    if (key == Key::Esc || key == Key::Up) return {key, Outcome::Passed};
    if (key == Key::F1) {
      field.help ? show_help(*field.help) : show_help_window(nullptr);
      continue;
    }
    const Outcome outcome = run_check(field, window);
    if (outcome == Outcome::Passed) return {key, outcome};
    if (outcome == Outcome::AcceptsForm) return {Key::F10, outcome};
  }
}

/// The first field, other than the one just left, that keeps the form from being accepted.
std::optional<std::size_t> first_refused(std::span<const FormField> fields, std::size_t just_left,
                                         Window* window) {
  for (std::size_t place = 0; place < fields.size(); ++place) {
    // The field just left passed its check a moment ago, and running it again could repeat its
    // effects.
    if (place == just_left) continue;
    const Outcome outcome = run_check(fields[place], window);
    if (outcome == Outcome::Refused) return place;
    if (outcome == Outcome::AcceptsForm) break;
  }
  return std::nullopt;
}

}  // namespace

void show_form_field(const FormField& field, Window* window) {
  display_field(*field.value, view_of(field, field_settings().attributes.field, window));
}

Key edit_form_field(const FormField& field, Window* window) {
  return edit_until_passed(field, window).key;
}

Key edit_form(std::span<const FormField> fields, Window* window,
              std::initializer_list<Key> also_ending) {
  for (const FormField& field : fields) show_form_field(field, window);

  // There must be at least one field, as the first is edited without a test for an empty form.
  for (std::size_t place = 0;;) {
    const auto [key, outcome] = edit_until_passed(fields[place], window);
    const bool ends = std::find(also_ending.begin(), also_ending.end(), key) != also_ending.end();
    // Tested before any movement, so a key in also_ending ends the form even if it would otherwise
    // move, such as Up.
    if (ends || key == Key::Esc || outcome == Outcome::AcceptsForm) return key;

    if (key == Key::F10) {
      const std::optional<std::size_t> refused = first_refused(fields, place, window);
      if (!refused) return key;
      place = *refused;
    } else if (key == Key::Up) {
      if (place > 0) --place;
    } else if (key == Key::Enter || key == Key::Down) {
      // Wraps from the last field to the first: of five fields, place 4 gives (4 + 1) % 5 = 0. Up,
      // in contrast, stops at the first field.
      place = (place + 1) % fields.size();
    }
  }
}

}  // namespace transfer
