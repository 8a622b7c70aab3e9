#include "runtime/system/paths.h"

#include <algorithm>
#include <cstddef>

#include "platform/directory.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "runtime/system/files.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::size_t kDriveLength = 2;  // "C:"
constexpr std::size_t kRootLength = kDriveLength + 1;
constexpr std::size_t kLongestName = 8;
constexpr std::string_view kSeparators = "\\/";
constexpr std::string_view kRefusedInDirectoryNames = R"("=/+*.:;<>|?)";
constexpr std::string_view kRefusedInFileNames = R"("*+,./:;<=>?[\]^|)";

bool has_drive(std::string_view path) { return path.size() >= kDriveLength && path[1] == ':'; }

bool is_drive_relative(std::string_view path) {
  return has_drive(path) && path.find_first_of(kSeparators) != kDriveLength;
}

/// The root of a drive that does not exist stands for its current directory.
std::string current_directory_or_root(char drive) {
  const platform::Result<std::string> directory = platform::current_directory(drive);
  return directory ? *directory : std::string{drive, ':', '\\'};
}

/// The full spelling of something that exists. It is in capitals, unless the host has names that
/// differ only in case, where they would lead elsewhere.
std::string full_spelling(std::string_view path) {
  const std::string exact = platform::full_path(path);
  const std::string capitals = platform::name_in_capitals(exact);
  const platform::Result<std::string> meant = platform::host_path(exact);
  const platform::Result<std::string> reached = platform::host_path(capitals);
  return meant && reached && *meant == *reached ? capitals : exact;
}

}  // namespace

PathParts split_path(std::string_view path) {
  const std::size_t name_start = path.find_last_of("\\/:") + 1;
  const std::string_view file = path.substr(name_start);
  const bool only_dots = file.find_first_not_of('.') == kNowhere;
  const std::size_t dot = only_dots ? file.size() : std::min(file.rfind('.'), file.size());
  return {.directory = std::string(path.substr(0, name_start)),
          .name = std::string(file.substr(0, dot)),
          .extension = std::string(file.substr(dot))};
}

std::string with_backslash(std::string_view directory) {
  const bool is_closed = directory.empty() || directory.ends_with('\\') ||
                         directory.ends_with('/') || directory.ends_with(':');
  return std::string(directory) + (is_closed ? "" : "\\");
}

std::optional<std::string> current_directory_of_drive(int drive) {
  if (drive < 0 || drive > 'Z' - 'A' + 1) return std::nullopt;
  const char letter = drive == 0 ? platform::current_drive() : static_cast<char>('A' + drive - 1);
  const platform::Result<std::string> directory = platform::current_directory(letter);
  if (!directory) return std::nullopt;
  return *directory;
}

bool drive_is_valid(char letter) { return platform::select_drive(letter); }

bool change_directory_full(std::string_view path) {
  if (path.empty()) return false;
  const std::string directory = platform::full_path(path);
  return platform::change_directory(directory) && drive_is_valid(directory.front());
}

std::string complete_path(std::string_view path) {
  if (path.starts_with('/')) return platform::full_path(path);
  std::string text(path);
  if (!has_drive(text)) text.insert(0, {platform::current_drive(), ':'});
  if (!is_drive_relative(text)) return text;
  return with_backslash(current_directory_or_root(text.front())) + text.substr(kDriveLength);
}

std::string complete_directory_path(std::string_view path) {
  if (is_drive_relative(path)) {
    if (path.size() == kDriveLength) return current_directory_or_root(path.front());
    std::string from_root(path);
    from_root.insert(kDriveLength, 1, '\\');
    if (!directory_of(from_root).empty()) return from_root;
  }
  return complete_path(path);
}

std::string normalize_path(std::string_view path) {
  if (path.empty()) return current_directory_or_root(platform::current_drive());
  const std::string complete = complete_path(path);
  std::string result = complete.substr(0, kDriveLength);
  const std::string_view names = std::string_view(complete).substr(kDriveLength);
  for (const std::string_view name : platform::split(names, kSeparators)) {
    const std::size_t dots = std::min(name.find_first_not_of('.'), name.size());
    if (dots < name.size()) {
      result.append(1, '\\').append(name);
      continue;
    }
    for (std::size_t up = 1; up < dots && result.size() > kRootLength; ++up) {
      result.resize(result.rfind('\\'));
    }
  }
  if (result.size() == kDriveLength || complete.ends_with('\\')) result += '\\';
  return platform::name_in_capitals(result);
}

std::string directory_of(std::string_view path) {
  std::string found = qualify_path(path);
  if (!found.ends_with('\\')) found.clear();
  return found;
}

std::string qualify_path(std::string_view name) {
  if (is_blank_text(name)) return {};
  const platform::Result<platform::DirectoryEntry> entry = entry_of(name);
  if (!entry) return {};
  if (entry->is_directory) return with_backslash(full_spelling(name));
  return name.ends_with('\\') ? "" : full_spelling(name);
}

std::string find_file(std::string_view name, std::string_view directories) {
  if (is_blank_text(name) || !split_path(name).directory.empty()) return qualify_path(name);
  const std::string places = ".;" + std::string(directories);
  for (const std::string_view directory : platform::split(places, ";")) {
    std::string found = qualify_path(with_backslash(directory).append(name));
    if (!found.empty() && !found.ends_with('\\')) return found;
  }
  return {};
}

bool is_valid_directory_path(std::string_view path) {
  const std::string text = remove_blanks(path);
  const std::string after_drive = text_copy_n(text, text.find('\\'), 0);
  for (const std::string_view name : platform::split(after_drive, "\\")) {
    if (name.size() > kLongestName) return false;
    if (name.find_first_of(kRefusedInDirectoryNames) != kNowhere) return false;
  }
  return !text.empty();
}

bool is_valid_file_name(std::string_view name) {
  name = name.substr(0, name.find('.'));
  return name.find_first_of(kRefusedInFileNames) == kNowhere &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '!' && c <= '~'; });
}

}  // namespace runtime
