#pragma once

#include "contacts/data/record.h"

namespace rebuild {

/// Fills in salutation, first name, middle initial and last name from the full name, whose spacing
/// it tidies. A contact that has any of the four, or no full name, is left alone.
void split_contact_name(contacts::Record& contact);

}  // namespace rebuild
