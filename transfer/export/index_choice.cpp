/*
 * Gathers the indexes named by the job's fields and turns a chosen entry into an index or a text.
 * No index from own_index can also mean the temporary one, so callers must ask is_temporary as
 * well.
 */
#include "transfer/export/index_choice.h"

#include <map>

namespace transfer {

std::optional<ExportIndex> IndexChoice::own_index() const {
  if (entry == 0 || is_temporary()) return std::nullopt;
  return indexes.at(entry - 1);
}

std::string IndexChoice::text() const {
  if (const std::optional<ExportIndex> index = own_index()) return index->name;
  return is_temporary() ? "Use Temp Index" : "Use No Index";
}

IndexChoice offer_indexes(const ExportJob& job) {
  using runtime::Duplicates;
  // The map sorts by index number and keeps one entry for each; if several fields share a number,
  // the last one counts.
  std::map<int, ExportIndex> by_number;
  for (const FieldDefinition& field : job.fields) {
    const std::string name = plain_file_name(field.index_file);
    if (field.index_number < 1 || name.empty()) continue;
    const KeyDefinition& key = job.source.file().keys.at(field.index_number - 1);
    by_number[field.index_number] = {name, static_cast<std::size_t>(key.length),
                                     key.unique() ? Duplicates::Refused : Duplicates::Allowed};
  }

  // If no indexes were found, entry 1 is the temporary index.
  IndexChoice choice{.entry = 1};
  for (const auto& [number, index] : by_number) choice.indexes.push_back(index);
  return choice;
}

}  // namespace transfer
