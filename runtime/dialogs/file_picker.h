#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/dialogs/colours.h"

namespace runtime {

/// The bits of a DOS directory entry.
enum FileAttribute : std::uint8_t {
  kReadOnlyFile = 0x01,
  kHiddenFile = 0x02,
  kSystemFile = 0x04,
  kVolumeLabel = 0x08,
  kSubdirectory = 0x10,
  kArchiveFile = 0x20,
};

struct FilePicker {
  /// Patterns separated by commas, after a directory in either spelling if wanted: "\DATA\*.DD1".
  std::string_view mask = "*.*";
  /// A file is listed when it has one of the `include` bits and none of the `exclude` bits.
  /// Directories are listed unless they are excluded.
  std::uint8_t include = kReadOnlyFile | kSubdirectory | kArchiveFile;
  std::uint8_t exclude = kHiddenFile | kSystemFile | kVolumeLabel;
  Attribute colour = kUsualColour;
  Attribute help_colour = kUsualColour;
};

/// Lets the user browse drives and directories. Returns the full path of the chosen file, whose
/// directory becomes the data path, or an empty text after Esc. The current directory stays.
std::string pick_file(const FilePicker& picker);

}  // namespace runtime
