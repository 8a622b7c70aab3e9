/*
 * Reads the keys by which the user turns a ring of choices, chooses a field or breaks off long
 * work. A field's number is its place in the list plus one; 0 and a null pointer both stand for no
 * field, so the two conversions undo each other.
 */
#include "transfer/export/keys.h"

#include "runtime/input/keyboard.h"
#include "runtime/text/strings.h"
#include "utility_runtime/keystrokes.h"

namespace transfer {

using namespace runtime;

Key scroll_choices(int& choice, const Choices& choices) {
  while (true) {
    choices.draw(choice);
    const Key key = read_key();
    if (moves_on(key) || key == Key::Up || key == Key::F10 || key == Key::Esc) return key;
    if (key == Key::PgDn) choice = choice < choices.last ? choice + 1 : choices.first;
    if (key == Key::PgUp) choice = choice > choices.first ? choice - 1 : choices.last;
    if (key == Key::F1) show_help(choices.help);
  }
}

const FieldDefinition* chosen_field(int number, const FieldList& fields) {
  return number == 0 ? nullptr : &fields.at(number - 1);
}

// The subtraction gives the place in the list, so `field` must point into this very list and not
// at a copy.
int number_of_field(const FieldDefinition* field, const FieldList& fields) {
  return field == nullptr ? 0 : static_cast<int>(field - fields.data()) + 1;
}

std::string field_choice_text(int number, const FieldList& fields) {
  return number == 0 ? "Use PgUp & PgDn Keys" : field_name_text(chosen_field(number, fields));
}

std::string field_name_text(const FieldDefinition* field) {
  return pad_to_width(field == nullptr ? "" : field->name, kLongestFieldName);
}

bool take_interrupting_key() {
  if (utility_runtime::playback_running() || !key_waiting()) return false;
  // The key is taken from the queue so that a question asked because of it does not read it as the
  // answer.
  read_key();
  return true;
}

}  // namespace transfer
