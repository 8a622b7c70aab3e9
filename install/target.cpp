#include "install/target.h"

#include <algorithm>

#include "install/path_checks.h"
#include "install/prompts.h"
#include "install/record/layout.h"
#include "install/screens.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "runtime/fields/editor.h"
#include "runtime/system/files.h"
#include "runtime/system/paths.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;

constexpr std::size_t kRootLength = 3;  // "C:\"
constexpr int kRootQuestionRow = 16;
constexpr int kExistsQuestionRow = 10;

std::string full_target(std::string_view typed) {
  return platform::full_path(complete_directory_path(typed));
}

bool refuse(const Configuration& configuration, std::string_view why) {
  show_error_box(why, configuration.colours.screen);
  return false;
}

/// An existing directory that the installation could not write in is refused.
bool may_install_in(const Configuration& configuration, const std::string& directory) {
  return platform::may_change(directory) || refuse(configuration, "Cannot write in " + directory);
}

/// The longest start of a full path that is on the disk: a file, or the directory in which the rest
/// would be made.
std::string existing_part(std::string path) {
  while (path.size() > kRootLength && !platform::directory_entry(path)) {
    path.erase(std::max(path.rfind('\\'), kRootLength - 1));
    if (path.size() < kRootLength) path += '\\';
  }
  return path;
}

bool validate_root(const Configuration& configuration, const std::string& root) {
  if (!platform::list_directory(root + "*.*")) return refuse(configuration, "Invalid Drive");
  const bool root_is_expected = remove_blanks(configuration.target).size() <= kRootLength;
  return (root_is_expected || ask_yes_no("Install in root directory?", Answer::No, kRootQuestionRow,
                                         configuration.colours.screen)) &&
         may_install_in(configuration, root);
}

bool validate_directory(const Configuration& configuration, const std::string& path) {
  if (file_exists(path)) return refuse(configuration, "A File of this name exists!");
  if (directory_exists(path)) {
    clear_text_box(configuration, configuration.introduction);
    return ask_yes_no("Directory of this name already exists. Continue?", Answer::Yes,
                      kExistsQuestionRow, configuration.colours.screen) &&
           may_install_in(configuration, path);
  }
  if (!drive_reachable(path) || !path_components_valid(path)) {
    return refuse(configuration, "Invalid path");
  }
  const std::string place = existing_part(path);
  if (file_exists(place)) return refuse(configuration, place + " is a file, not a directory");
  if (!may_install_in(configuration, place)) return false;
  const platform::Status made = platform::make_directory(path, platform::Privacy::OwnerOnly);
  if (made) return true;
  // Taken, but by neither a file nor a directory: a link that leads nowhere, or round in a loop.
  // Refused as a path through one is, below.
  if (made.code == platform::DosError::AccessDenied) return refuse(configuration, "Invalid path");
  if (made.code != platform::DosError::PathNotFound) {
    return refuse(configuration, "Cannot create " + path + ": " + made.reason());
  }
  // Its missing parents are made now too: a name on the way that leads nowhere, such as a link to
  // a directory that is gone, is refused here rather than when the tree is made.
  return make_directory_tree(path, platform::Privacy::OwnerOnly) ||
         refuse(configuration, "Invalid path");
}

bool validate_target_path(const Configuration& configuration, const std::string& typed) {
  if (typed.size() < kRootLength) return refuse(configuration, "Invalid Path");
  const std::string path = full_target(typed);
  return path.size() == kRootLength ? validate_root(configuration, path)
                                    : validate_directory(configuration, path);
}

void check_entry(const Configuration& configuration, const FileEntry& entry) {
  const std::string directory = directory_of_entry(configuration, entry);
  if (!path_components_valid(directory) || !stays_below(remove_blanks(entry.subdirectory))) {
    platform::fail_program("Invalid directory: " + directory);
  }
  if (!is_blank_text(entry.name) && !is_plain_file_name(entry.name)) {
    platform::fail_program("Invalid file name: " + trim(entry.name));
  }
}

void require_directory(const std::string& path,
                       platform::Privacy privacy = platform::Privacy::Shared) {
  if (directory_exists(path)) return;
  const platform::Status made = make_directory_tree(path, privacy);
  if (!made) platform::fail_program("Cannot create " + path + ": " + made.reason());
}

}  // namespace

bool enter_target_path(Configuration& configuration) {
  const FieldView field = show_installing_line(configuration);
  std::string text = fit_to_width(configuration.target, kPathWidth);
  do {
    if (get_field(text, field).key == Key::Esc) return false;
  } while (!validate_target_path(configuration, remove_blanks(text)));
  configuration.target = full_target(remove_blanks(text));
  return true;
}

std::string directory_of_entry(const Configuration& configuration, const FileEntry& entry) {
  if (is_blank_text(entry.subdirectory)) return configuration.target;
  return with_backslash(configuration.target) + remove_blanks(entry.subdirectory);
}

void create_target_tree(const Configuration& configuration) {
  const auto entries =
      std::span(configuration.entries).first(count_config_list(configuration.entries));
  for (const FileEntry& entry : entries) check_entry(configuration, entry);
  require_directory(configuration.target, platform::Privacy::OwnerOnly);  // for the data
  for (const FileEntry& entry : entries) {
    require_directory(directory_of_entry(configuration, entry));
  }
}

}  // namespace install
