#pragma once

#include "contacts/records/changes.h"

namespace contacts {

enum class AddOutcome {
  Abandoned,
  Added,
  AddedAndMovedOn,  ///< the user went on to the new contact's categories, and then chose a screen
};

/// Lets the user fill in a new record on the current screen, which becomes the current one. Until
/// F10 nothing is stored but its memo, which Esc deletes again. After a new contact the user is
/// offered its categories.
AddOutcome add_record_dialogue(AddMode mode);

/// Puts a new record with its defaults into the file's buffer.
void begin_with_defaults(FileId file, AddMode mode);

}  // namespace contacts
