#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths in DOS spelling. A full path in host spelling is taken too, and comes back in DOS spelling.
// None of these ends the program: failure is false or an empty text.

namespace runtime {

struct PathParts {
  std::string directory;  ///< with its drive and its closing backslash, as far as it has them
  std::string name;
  std::string extension;  ///< with its dot

  bool operator==(const PathParts&) const = default;
};

/// The parts joined give the path again: a long host name is not cut.
PathParts split_path(std::string_view path);

/// Adds a closing backslash, unless the text has one, is empty, or is only a drive ("A:").
std::string with_backslash(std::string_view directory);

/// "C:\" or "C:\DATA"; nothing when there is no such drive. Drive 0 is the current one, 1 is A.
std::optional<std::string> current_directory_of_drive(int drive = 0);

/// Selects the drive, if it exists.
bool drive_is_valid(char letter);

/// Changes drive and directory, or neither.
bool change_directory_full(std::string_view path);

/// Puts the current drive and that drive's current directory in front, as far as they are missing.
std::string complete_path(std::string_view path);

/// The same for a directory that a user typed: "A:" is that drive's current directory without a
/// closing backslash, and "A:DATA" is "A:\DATA" where that exists.
std::string complete_directory_path(std::string_view path);

/// Completed, in capitals, and with names made of dots resolved: each dot after the first goes up
/// one directory.
std::string normalize_path(std::string_view path);

/// The full spelling of an existing directory, with a closing backslash.
std::string directory_of(std::string_view path);

/// The full spelling of an existing file, or `directory_of` a directory.
std::string qualify_path(std::string_view name);

/// The full path of a file in the current directory, or else in the first of the `directories`
/// (joined by ";") that has it. A name with a directory is only qualified.
std::string find_file(std::string_view name, std::string_view directories);

/// Ignoring blanks, every name after the first backslash has at most 8 characters that DOS allows.
bool is_valid_directory_path(std::string_view path);

/// The part before the first dot holds only characters that DOS allows.
bool is_valid_file_name(std::string_view name);

}  // namespace runtime
