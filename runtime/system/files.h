#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory.h"
#include "platform/file.h"

namespace runtime {

/// What the directory says of a path. A name that cannot be looked up for want of memory or of a
/// handle ends the program with a box that says so: taken for a missing file, it would send the
/// user after the wrong fault.
platform::Result<platform::DirectoryEntry> entry_of(std::string_view path);

/// An empty path is the current directory.
bool directory_exists(std::string_view path);

/// There is a file, not a directory, of this name without its blanks.
bool file_exists(std::string_view name);

/// The file exists and is not read-only.
bool file_writable(std::string_view path);

/// Makes a directory and its missing parents. Blanks in the path are ignored. A directory that is
/// already there gives `AccessDenied`. The privacy is that of the directory itself.
platform::Status make_directory_tree(std::string_view path,
                                     platform::Privacy privacy = platform::Privacy::Shared);

enum class Find { Files, FilesAndDirectories };

/// A search under way. `entry` is its latest find.
struct FileSearch {
  platform::DirectoryEntry entry;
  std::vector<platform::DirectoryEntry> rest;  ///< last first
};

/// Both are true when they found an entry.
bool find_first(std::string_view pattern, FileSearch& search, Find what = Find::Files);
bool find_next(FileSearch& search);

bool at_end_of_stream(platform::File& file);

/// Reads a length byte and that many characters. Nothing when that fails or the length is 0.
std::optional<std::string> read_counted_text(platform::File& file);

}  // namespace runtime
