#pragma once

#include <functional>
#include <string>

#include "runtime/input/key.h"
#include "transfer/export/record.h"
#include "transfer/shell/fixed_windows.h"

// Ways of reading keys that several of the export's screens share.

namespace transfer {

constexpr bool moves_on(runtime::Key key) {
  return key == runtime::Key::Enter || key == runtime::Key::Down;
}

/// A ring of numbered choices, of which one shows at a time.
struct Choices {
  int first = 0;
  int last = 0;
  std::function<void(int choice)> draw;
  Help help{};
};

/// PgDn and PgUp turn the ring until Enter, Down, Up, F10 or Esc, which is returned.
runtime::Key scroll_choices(int& choice, const Choices& choices);

/// Fields are chosen by their number, from 1. Number 0 is none, and shows how to choose one.
const FieldDefinition* chosen_field(int number, const FieldList& fields);
int number_of_field(const FieldDefinition* field, const FieldList& fields);
std::string field_choice_text(int number, const FieldList& fields);

/// The name at its full width; blanks for no field.
std::string field_name_text(const FieldDefinition* field);

/// Takes a key that the user has pressed during long work. A playback's keys never interrupt.
bool take_interrupting_key();

}  // namespace transfer
