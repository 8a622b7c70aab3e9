#pragma once

#include <optional>
#include <string>

#include "runtime/text/strings.h"
#include "runtime/windows/window.h"
#include "transfer/import/dbase.h"
#include "transfer/import/extraction.h"
#include "transfer/shell/definition.h"

// The screens on which the user tells where each field lies in a foreign record. Each needs at
// least one field, and gives nothing after Esc.

namespace transfer {

std::optional<SourceLayout> edit_sdf_layout(const FileFields& target);
std::optional<SourceLayout> edit_sequence_numbers(const FileFields& target);
std::optional<SourceLayout> edit_dbase_correspondence(const FileFields& target,
                                                      const DbaseHeader& header);

/// The letters to choose from, and the row that is chosen.
inline constexpr runtime::Attribute kChosen = on(platform::Black, platform::LightGrey);

inline constexpr int kNameWidth = kLongestFieldName;
inline constexpr int kTypeWordWidth = 6;

inline std::string type_word(const FieldDefinition& field) {
  if (field.is_number()) return "Number";
  return runtime::pad_to_width(field.kind == FieldKind::Text ? "Char" : "Date", kTypeWordWidth);
}

}  // namespace transfer
