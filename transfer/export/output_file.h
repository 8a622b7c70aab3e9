#pragma once

#include <string>
#include <string_view>

#include "platform/file.h"

namespace transfer {

/// The text file or print job of an export. Any failure ends the program.
struct OutputFile {
  std::string name;
  platform::File file;

  void write(std::string_view text);
  void close();
};

/// Ends the program unless the status is a success.
void require_written(std::string_view name, const platform::Status& status);

}  // namespace transfer
