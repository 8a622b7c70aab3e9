#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Takes the text of one field out of a line or a dBASE record.

namespace transfer {

/// Where a field lies in every foreign record. As it starts out, the field is not imported.
struct FieldPlace {
  int item = 0;                   ///< of a Basic Sequential line, from 1; with 0 the next two count
  std::optional<int> offset = 0;  ///< none, as a blank on the layout screen: not imported
  int length = 0;

  bool operator==(const FieldPlace&) const = default;
};

/// One place for each field that the import fills.
using SourceLayout = std::vector<FieldPlace>;

/// One is used for all the records of a source, so that none of them allocates.
struct ForeignRecord {
  std::string_view bytes;
  std::vector<std::string_view> items;  ///< these point into `bytes` or `unquoted`
  std::string unquoted;
};

/// Finds the items of a Basic Sequential line, without the quotes around them. Where every quote
/// inside an item is doubled, as spreadsheets write them, each pair stands for one.
void split_items(ForeignRecord& record);

/// Nothing when the record has too few items or characters.
std::optional<std::string_view> extract_foreign_field(const ForeignRecord& record,
                                                      const FieldPlace& place);

}  // namespace transfer
