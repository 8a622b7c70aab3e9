#pragma once

#include <optional>
#include <string_view>

#include "transfer/definition/definition.h"
#include "transfer/import/dbase.h"
#include "transfer/import/extraction.h"

// The screens on which the user tells where each field lies in a foreign record. Each needs at
// least one field, and gives nothing after Esc.

namespace transfer {

std::optional<SourceLayout> edit_sdf_layout(const FileFields& target);
std::optional<SourceLayout> edit_sequence_numbers(const FileFields& target);
std::optional<SourceLayout> edit_dbase_correspondence(const FileFields& target,
                                                      const DbaseHeader& header);

/// All three words have the same width.

inline std::string_view type_word(const FieldDefinition& field) {
  if (field.is_number()) return "Number";
  return field.kind == FieldKind::Text ? "Char  " : "Date  ";
}

}  // namespace transfer
