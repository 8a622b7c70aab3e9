#pragma once

#include "contacts/data/files.h"

// What is checked, and tidied, when the user leaves a field.

namespace contacts {

enum class Verdict {
  Accepted,
  Picked,   ///< the user has replaced the value from a pick list; a save goes on with it
  Refused,  ///< the field must be edited again
};

/// Applies the rule of a screen's field, counted from 1, to the current record. The reason for a
/// refusal shows as the status message until the caller withdraws it.
Verdict check_field_rules(Screen screen, int field_number);

/// Puts the reason for the last refusal back, where help or the manual have shown a notice of
/// their own in its place.
void show_refusal_again();

/// Takes the reason away, as the user leaves the field.
void withdraw_refusal();

/// Makes the current activity's result one that suits its kind: by its first letter, or else from
/// a pick list beside the cursor.
Verdict check_result_code();

}  // namespace contacts
