#pragma once

#include <array>
#include <string>
#include <string_view>

#include "transfer/export/job.h"

// An index in an order of the user's own, which lasts until the export is left.

namespace transfer {

inline constexpr std::string_view kTemporaryIndexName = "TEMP.IDX";

struct TemporaryKeyPart {
  const FieldDefinition* field = nullptr;  ///< one of the job's fields, or none
  int size = 0;                            ///< the characters of a text that count; 0 for all

  bool operator==(const TemporaryKeyPart&) const = default;
};

using TemporaryKey = std::array<TemporaryKeyPart, 9>;

ExportIndex temporary_index();

std::string temporary_key_text(const TemporaryKey& key, const RecordView& record);

/// Makes the index anew from all live records. False after an error box.
bool build_temporary_index(const HandOver& source, const TemporaryKey& key);

void delete_temporary_index(const HandOver& source);

}  // namespace transfer
