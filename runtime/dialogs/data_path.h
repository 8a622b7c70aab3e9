#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/windows/window_manager.h"

namespace runtime {

/// The directory that holds the data files: a full DOS path in capitals that ends in a backslash
/// only when it is a root. It starts as the current directory.
const std::string& data_path();

/// Takes a directory in any spelling.
void set_data_path(std::string_view directory);

/// Takes the data path from the first argument, unless there is none or it is a switch. False, and
/// no change, when the argument names no directory.
bool data_path_from_args();

/// Asks for the data path until the answer is a directory or the user gives up.
void ask_data_path();

/// Makes the directory that the first argument points to the data path, and returns the path of
/// `name` in it. The argument may be a directory or a file; the current directory stands in when
/// `name` is found in neither.
std::string split_argument_path(std::string_view name);

/// The index of the character before the last dot; -1 when there is none.
constexpr int last_dot_index(std::string_view text) {
  const std::size_t dot = text.rfind('.');
  return dot == std::string_view::npos ? -1 : static_cast<int>(dot) - 1;
}

/// Opens `count` windows of a screen file, from the `first`. The file is looked for on the search
/// path and then in the data path; without it the program fails.
std::vector<OwnedWindow> load_window_set_on_path(std::string_view name, int first, int count);

}  // namespace runtime
