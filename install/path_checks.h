#pragma once

#include <string_view>

namespace install {

/// True unless the path names a drive whose current directory cannot be entered.
bool drive_reachable(std::string_view path);

/// Every name after the first backslash has at most 11 characters, and none that DOS refuses.
bool path_components_valid(std::string_view path);

/// No name in a relative path leads to a parent directory.
bool stays_below(std::string_view path);

/// A name that can only mean one file of the directory that it is used in.
bool is_plain_file_name(std::string_view name);

}  // namespace install
