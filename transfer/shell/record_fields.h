#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "transfer/definition/definition.h"

// A field's text in a data record. The field must lie within the record, as those of
// `fields_of_file` do. These run for every field of every record, and so copy and check no more.

namespace transfer {

/// A view into the record. A zero-terminated text has the field's full width; a counted one has its
/// stored length, up to that width.
inline std::string_view read_field(std::span<const char> record, const FieldDefinition& field,
                                   runtime::StringForm form) {
  const char* stored = &record[field.offset];
  if (form == runtime::StringForm::ZeroTerminated) return {stored, field.width};
  return {stored + 1, std::min<std::size_t>(*stored, field.width)};
}

/// Gives the field its full width, and returns the characters for the caller to fill.
inline std::span<char> open_field(std::span<char> record, const FieldDefinition& field,
                                  runtime::StringForm form) {
  char* stored = &record[field.offset];
  if (form == runtime::StringForm::ZeroTerminated) {
    stored[field.width] = '\0';
  } else {
    *stored++ = static_cast<char>(field.width);
  }
  return {stored, field.width};
}

}  // namespace transfer
