#pragma once

#include <string_view>

#include "runtime/database/descriptors.h"

// Adding and deleting the keys of an index. The contracts are those of the calls in database.h.

namespace runtime {

bool add_key(IndexFile& index, RecordNumber record, std::string_view key);
bool delete_key(IndexFile& index, RecordNumber& record, std::string_view key);

}  // namespace runtime
