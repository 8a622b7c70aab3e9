#pragma once

#include "transfer/export/temporary_index.h"

namespace transfer {

/// Lets the user choose the key's parts from `fields`, of which there is at least one. True after
/// F10, and then the first part has a field; false after Esc.
bool edit_temporary_key(TemporaryKey& key, const FieldList& fields);

}  // namespace transfer
