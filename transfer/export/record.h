#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "transfer/shell/record_fields.h"

namespace transfer {

using FieldList = std::vector<FieldDefinition>;

/// A data record in someone else's buffer.
struct RecordView {
  std::span<const char> bytes;
  runtime::StringForm form = runtime::StringForm::ZeroTerminated;

  std::string_view text(const FieldDefinition& field) const {
    return read_field(bytes, field, form);
  }
};

}  // namespace transfer
