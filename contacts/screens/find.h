#pragma once

#include <optional>
#include <string_view>

#include "contacts/data/indexes.h"
#include "contacts/data/record.h"

namespace contacts {

/// The Find command on the current file: asks for an index and a text, and opens the search list
/// there. Gives the record that the caller must then go to, as the list leaves the file anywhere:
/// the one chosen, or else the one that was current (0 for none). Gives nothing when the user
/// backed out before anything had moved.
std::optional<RecordNumber> find_by_key();

/// Opens the search list at the first key that is not below `start`, or else at the last. Gives the
/// record chosen, or else `fallback`. The caller must go to that record in either case.
RecordNumber pick_from_index(IndexId index, std::string_view start, RecordNumber fallback);

}  // namespace contacts
