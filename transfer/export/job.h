#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/database/descriptors.h"
#include "transfer/export/criteria.h"
#include "transfer/shell/hand_over.h"

namespace transfer {

/// An index that can put the records in order.
struct ExportIndex {
  std::string name;  ///< of its file in the data directory
  std::size_t key_length = 0;
  runtime::Duplicates duplicates = runtime::Duplicates::Allowed;
};

/// What is to be exported. It cannot be copied, as its criteria point to its fields.
struct ExportJob {
  ExportJob(HandOver selected, FieldList all)
      : source(std::move(selected)), fields(std::move(all)) {}
  ExportJob(const ExportJob&) = delete;
  ExportJob& operator=(const ExportJob&) = delete;

  const HandOver source;
  const FieldList fields;  ///< all that the data file has
  FieldList output;        ///< those that are exported, in their order
  CriteriaLines criteria;
  std::optional<ExportIndex> index;  ///< without one, the records come as they are stored

  bool selects(const RecordView& record) const {
    return evaluate_criteria(criteria, fields, record);
  }
};

}  // namespace transfer
