#pragma once

#include <optional>
#include <string_view>

#include "contacts/data/indexes.h"
#include "contacts/data/record.h"

namespace contacts {

/// The Find command on the current file: asks for an index and a text, and opens the search list
/// there. Gives what `pick_from_index` gives, or nothing when the user backed out before the list.
std::optional<RecordNumber> find_by_key();

/// Opens the search list at the first key that is not below `start`, or else at the last. Gives the
/// record chosen, or 0. The list leaves the file anywhere, so the caller must then go to a record.
RecordNumber pick_from_index(IndexId index, std::string_view start);

}  // namespace contacts
