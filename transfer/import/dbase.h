#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/import/source.h"

// dBASE III data files.

namespace transfer {

inline constexpr std::size_t kMostDbaseFields = 144;

struct DbaseField {
  std::string name;
  int position = 0;  ///< in the record, whose first byte is the deletion mark
  int length = 0;

  bool operator==(const DbaseField&) const = default;
};

struct DbaseHeader {
  std::size_t record_length = 0;
  std::vector<DbaseField> fields;  ///< without the memo fields; each lies inside the record
};

/// Reads the header at the start of a source, which then stands at the first record. Nothing, and
/// a fault in the source, when the header cannot be right or the records are too long.
std::optional<DbaseHeader> read_dbase_header(Source& source);

/// The next record that is not deleted. Nothing after the last one, or after a fault.
std::optional<std::string_view> read_dbase_record(Source& source, const DbaseHeader& header);

}  // namespace transfer
