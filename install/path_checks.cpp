/*
 * Judges paths and names by their characters alone, apart from drive_reachable, which asks the
 * disk; the answers are plain bools, so telling the user is left to the caller.
 */
#include "install/path_checks.h"

#include <algorithm>

#include "platform/names.h"
#include "runtime/system/files.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;

constexpr std::size_t kLongestComponent = 11;
constexpr std::string_view kRefused = R"(="/+*:;<>|?\)";

bool has_only_allowed_characters(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char character) {
    return character < ' ' || kRefused.find(character) != std::string_view::npos;
  });
}

// An empty or blank name counts too, so is_plain_file_name refuses it.
bool is_only_dots(std::string_view name) {
  return name.find_first_not_of(". ") == std::string_view::npos;
}

}  // namespace

bool drive_reachable(std::string_view path) {
  const std::string text = remove_blanks(path);
  return text.size() < 2 || text[1] != ':' || directory_exists(text.substr(0, 2));
}

bool path_components_valid(std::string_view path) {
  path = trim_view(path);
  // What stands before the first backslash is not checked, since the colon of "C:" would be
  // refused. Without a backslash nothing is left, and the path passes.
  path.remove_prefix(std::min(path.find('\\'), path.size()));
  const std::vector<std::string_view> names = platform::split(path, "\\");
  return std::all_of(names.begin(), names.end(), [](std::string_view name) {
    // The dot counts: ABCDEFGH.TX has 11 characters and passes, ABCDEFGH.TXT has 12 and does not.
    return name.size() <= kLongestComponent && has_only_allowed_characters(name);
  });
}

bool stays_below(std::string_view path) {
  const std::vector<std::string_view> names = platform::split(path, "\\/");
  // A single "." stays in the same directory and passes; ".." does not.
  return std::none_of(names.begin(), names.end(),
                      [](std::string_view name) { return name != "." && is_only_dots(name); });
}

bool is_plain_file_name(std::string_view name) {
  return !is_only_dots(name) && has_only_allowed_characters(name);
}

}  // namespace install
