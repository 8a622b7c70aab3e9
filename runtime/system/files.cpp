/*
 * Answers questions about paths, makes directories, walks through directory listings and reads
 * small pieces of open files. The tests for files and directories all go through `entry_of`, so a
 * shortage of memory or handles ends the program there, and any other failure simply reads as "not
 * there". A search takes its whole listing in `find_first`; `find_next` then hands it out without
 * asking the directory again.
 */
#include "runtime/system/files.h"

#include <utility>

#include "runtime/system/memory.h"
#include "runtime/system/paths.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

// A short read counts as a failure, as it does at the end of the file.
bool read_whole(platform::File& file, std::span<char> bytes) {
  const platform::Result<std::size_t> count = file.read(bytes);
  return count && *count == bytes.size();
}

}  // namespace

platform::Result<platform::DirectoryEntry> entry_of(std::string_view path) {
  platform::Result<platform::DirectoryEntry> entry = platform::directory_entry(path);
  if (!entry) end_for_want_of_resources(entry.status());
  return entry;
}

bool directory_exists(std::string_view path) {
  const platform::Result<platform::DirectoryEntry> entry = entry_of(path);
  return entry && entry->is_directory;
}

bool file_exists(std::string_view name) {
  const platform::Result<platform::DirectoryEntry> entry = entry_of(remove_blanks(name));
  return entry && !entry->is_directory;
}

bool file_writable(std::string_view path) {
  const platform::Result<platform::DirectoryEntry> entry = entry_of(path);
  return entry && !entry->is_directory && !entry->is_read_only;
}

platform::Status make_directory_tree(std::string_view path, platform::Privacy privacy) {
  std::string directory = complete_directory_path(remove_blanks(path));
  // With its last backslash left on, the directory itself would be made in the loop as a parent,
  // without the privacy asked for. A root such as "C:\" keeps its backslash.
  if (directory.ends_with('\\') && !directory.ends_with(":\\")) directory.pop_back();

  // For "C:\A\B" the loop sees to "C:\" and "C:\A\", and the last call makes "C:\A\B".
  for (std::size_t end = directory.find_first_of("\\/"); end != std::string::npos;
       end = directory.find_first_of("\\/", end + 1)) {
    const std::string parent = directory.substr(0, end + 1);
    if (directory_exists(parent)) continue;
    if (const platform::Status made = platform::make_directory(parent); !made) return made;
  }
  return platform::make_directory(directory, privacy);
}

bool find_first(std::string_view pattern, FileSearch& search, Find what) {
  search = {};
  const auto entries = platform::list_directory(pattern);
  if (!entries) end_for_want_of_resources(entries.status());
  if (!entries) return false;
  // Stored in reverse, so that `find_next` can take entries cheaply from the back and still give
  // them in the listing's order.
  search.rest.assign(entries->rbegin(), entries->rend());
  if (what == Find::Files) {
    std::erase_if(search.rest, [](const auto& entry) { return entry.is_directory; });
  }
  return find_next(search);
}

bool find_next(FileSearch& search) {
  if (search.rest.empty()) return false;
  search.entry = std::move(search.rest.back());
  search.rest.pop_back();
  return true;
}

bool at_end_of_stream(platform::File& file) {
  const platform::Result<std::int64_t> size = file.size();
  // A file whose size cannot be learnt counts as ended, so a loop that reads up to the end stops.
  return !size || file.position() >= *size;
}

std::optional<std::string> read_counted_text(platform::File& file) {
  char length = 0;
  if (!read_whole(file, {&length, 1}) || length == 0) return std::nullopt;
  std::string text = fill_text(length, ' ');
  if (!read_whole(file, text)) return std::nullopt;
  return text;
}

}  // namespace runtime
