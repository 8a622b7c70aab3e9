/*
 * Keeps the directory of the data files in the program state and offers several ways to set it:
 * from the first argument, by asking the user, or by searching for a named file. All of them end
 * in set_data_path, which brings the spelling into one form. Window sets are looked for through
 * the same path.
 */
#include "runtime/dialogs/data_path.h"

#include "platform/program.h"
#include "platform/screen.h"
#include "platform/state.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/system/arguments.h"
#include "runtime/system/files.h"
#include "runtime/system/global_space.h"
#include "runtime/system/own_program.h"
#include "runtime/system/paths.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_set.h"

namespace runtime {
namespace {

constexpr std::size_t kRootLength = std::string_view("C:\\").size();

struct DataPath {
  std::string directory = normalize_path("");
};

/// Empty when the first argument is missing, a switch, or the parent's global variable space.
std::string path_argument() {
  std::string first = argument(1);
  if (first.starts_with('-') || first.starts_with('/')) return "";
  if (global_space_inherited() && equal_ignoring_case(first, global_space_argument())) return "";
  return first;
}

}  // namespace

const std::string& data_path() { return platform::program_state<DataPath>().directory; }

void set_data_path(std::string_view directory) {
  std::string path = normalize_path(directory);
  if (path.size() > kRootLength && path.ends_with('\\')) path.pop_back();
  platform::program_state<DataPath>().directory = path;
}

bool data_path_from_args() {
  const std::string path = path_argument();
  if (path.empty()) return true;
  if (!directory_exists(path)) return false;
  set_data_path(path);
  return true;
}

void ask_data_path() {
  for (;;) {
    const Answer answer =
        input_box({.prompt = "Path To Data Files", .picture = "67X", .default_value = data_path()});
    if (answer.cancelled()) return;
    // After an answer that is no directory, the box opens again with the stored path, not with the
    // rejected text.
    const std::string path = remove_blanks(answer.value);
    if (directory_exists(path)) {
      set_data_path(path);
      return;
    }
  }
}

std::string split_argument_path(std::string_view name) {
  const std::string path = normalize_path(path_argument());
  const PathParts parts = split_path(path);
  const auto name_in = [name](std::string_view directory) {
    return with_backslash(directory).append(name);
  };

  // Tries the argument as a directory, or else its directory and name joined, then the directory
  // part alone. Each later choice is taken only if the file is not in the one before. The last
  // choice, the current directory, is not checked, so the returned path may name a file that does
  // not exist.
  std::string directory = directory_exists(path) ? path : parts.directory + parts.name;
  if (!file_exists(name_in(directory))) directory = parts.directory;
  if (!file_exists(name_in(directory))) directory = "";
  set_data_path(directory);
  return name_in(data_path());
}

std::vector<OwnedWindow> load_window_set_on_path(std::string_view name, int first, int count) {
  const std::string path = find_file(name, search_path() + ';' + data_path());
  if (path.empty()) {
    const std::string reason = text_concat_list({"\"", name, "\" FILE NOT FOUND"});
    platform::write_console(reason + "\r\n");
    platform::fail_program(reason);
  }
  return load_window_images(path, first, count);
}

}  // namespace runtime
