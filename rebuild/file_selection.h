#pragma once

#include <optional>
#include <vector>

#include "contacts/data/files.h"
#include "runtime/windows/window.h"

namespace rebuild {

struct Selection {
  std::vector<contacts::FileId> files;  ///< in the order of their numbers
  bool purge = true;
};

/// Lets the user choose in the File Recovery window, which it shows and hides. Nothing after Esc.
std::optional<Selection> select_files(runtime::Window* window);

}  // namespace rebuild
