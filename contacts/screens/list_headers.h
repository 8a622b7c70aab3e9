#pragma once

#include <string>

#include "contacts/data/indexes.h"

namespace contacts {

/// The column heads of the search list over a named index. Any other gets a general heading.
std::string list_header(IndexId index);

}  // namespace contacts
