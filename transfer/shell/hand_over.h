#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "transfer/definition/definition.h"

namespace transfer {

/// The selection, as the menu hands it to the import, the export and the viewer. The first two may
/// rely on the definition having a file of that number, and on the engine's key form being the
/// definition's. To work on another data file, they change the file's name in a copy.
struct HandOver {
  std::string path;  ///< of the data directory, with its closing backslash
  std::string definition_name;
  Definition definition;
  int file_number = 1;

  const FileDefinition& file() const { return definition.files.at(file_number - 1); }
  FileDefinition& file() { return definition.files.at(file_number - 1); }

  /// A data or index file of the definition, in the data directory.
  std::string path_of(std::string_view name) const { return path + plain_file_name(name); }
  std::string data_file_path() const { return path_of(file().name); }
};

/// All records of the definition's field file. Nothing, after an error box, when that is missing
/// or unsound. For a missing one, the box pads the definition's name to `name_width`.
std::optional<std::vector<FieldDefinition>> read_all_fields(const HandOver& hand_over,
                                                            int name_width = 0);

/// The fields of the selected data file, in the same way.
std::optional<FileFields> read_file_fields(const HandOver& hand_over);

/// What a file's STATUS record says of it; 0 when the file is too short to have one.
platform::Result<std::size_t> stored_record_size(std::string_view path);

/// Whether the data file opens for reading and its STATUS record holds this record size. A file
/// that another program holds cannot be looked into and passes; whoever opens it finds it in use.
bool data_file_matches(std::string_view path, std::size_t record_size);

}  // namespace transfer
