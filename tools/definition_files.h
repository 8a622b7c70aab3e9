#pragma once

#include <string>
#include <vector>

#include "transfer/definition/definition.h"

// Writes the two files by which XFERO knows a database. See docs/formats/definition.md.

namespace tools {

/// The bytes of NAME.DD1 and of NAME.DD2.
std::string summary_file(const transfer::Definition& definition);
std::string field_file(const std::vector<transfer::FieldDefinition>& fields);

}  // namespace tools
