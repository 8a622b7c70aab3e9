/*
 * Builds the new texts of CONFIG.SYS and AUTOEXEC.BAT in memory from the old ones, without
 * touching a file. Old lines are walked in order and kept, replaced or turned into remarks, and
 * the configured lines follow with their macros expanded. Lines are compared through an upper-case
 * key without blanks, but written back in the user's own spelling.
 */
#include "install/boot_files.h"

#include <algorithm>

#include "install/macros.h"
#include "platform/names.h"
#include "runtime/system/paths.h"
#include "runtime/text/lines.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;

constexpr std::string_view kPathKeyword = "PATH";

void add_line(std::string& text, std::string_view line) { text.append(line).append("\r\n"); }

// "Files = 20" becomes "FILES=20", so a keyword can be tested with a plain prefix. The key serves
// comparison only and is not written out.
std::string key_of(std::string_view line) { return upper_case_text(remove_blanks(line)); }

/// A numeric setting of CONFIG.SYS.
struct Setting {
  std::string keyword;
  std::string minimum;

  // A minimum of 0 or 1 leaves the setting alone.
  bool takes_effect() const { return text_to_long(minimum) > 1; }
  std::string line() const { return keyword + minimum; }
  bool sets(std::string_view key) const { return key.starts_with(keyword); }
  // With a minimum of 30, "FILES=20" is raised and "FILES=40" stays. The digits follow the keyword
  // directly because the key has no blanks.
  bool raises(std::string_view key) const {
    return takes_effect() && sets(key) &&
           leading_integer(key.substr(keyword.size())) < text_to_long(minimum);
  }
};

std::string new_settings(const Setting& files, const Setting& buffers) {
  std::string text;
  if (files.takes_effect()) add_line(text, files.line());
  if (buffers.takes_effect()) add_line(text, buffers.line());
  return text;
}

std::string raised_settings(std::string_view old, const Setting& files, const Setting& buffers) {
  std::string text;
  bool files_seen = false;
  for (const std::string_view line : text_file_lines(old)) {
    const std::string key = key_of(line);
    // A FILES line counts as seen even when it is already high enough; otherwise a second one with
    // the lower minimum would be added at the end.
    if (files.sets(key)) files_seen = true;
    if (files.raises(key)) {
      add_line(text, files.line());
    } else if (buffers.raises(key)) {
      add_line(text, buffers.line());
    } else {
      add_line(text, line);
    }
  }
  // A FILES line of the user's is raised in its place. Without one, DOS's default meets 0 or 1.
  if (!files_seen && files.takes_effect()) add_line(text, files.line());
  return text;
}

/// The PATH line with the directory among its entries.
std::string path_line_with(std::string_view line, const std::string& directory) {
  // Both forms of the command work here: "PATH=C:\DOS" leaves "=C:\DOS", where the split drops the
  // "=", and "PATH C:\DOS" leaves "C:\DOS".
  const std::string list = key_of(line).substr(kPathKeyword.size());
  const std::vector<std::string_view> entries = platform::split(list, "=;");
  // Both sides get a closing backslash, so "C:\VQ" and "c:\vq\" count as the same directory and it
  // is not listed twice.
  const bool is_listed = std::any_of(entries.begin(), entries.end(), [&](std::string_view entry) {
    return equal_ignoring_case(with_backslash(entry), with_backslash(directory));
  });
  if (is_listed) return std::string(line);
  const std::string trimmed = trim_right(line);
  // "PATH=C:\DOS" with the target "C:\VQ" becomes "PATH=C:\DOS;C:\VQ"; a line that already ends in
  // ";" gets no second one.
  return trimmed + (trimmed.ends_with(';') ? "" : ";") + directory;
}

}  // namespace

std::string updated_config_sys(const Configuration& configuration,
                               std::optional<std::string_view> old) {
  const Setting files{"FILES=", remove_blanks(configuration.files_minimum)};
  const Setting buffers{"BUFFERS=", remove_blanks(configuration.buffers_minimum)};
  // A new file gets both settings where they take effect. In an old file a BUFFERS line is only
  // raised, not added.
  std::string text = old ? raised_settings(*old, files, buffers) : new_settings(files, buffers);
  for (const std::string& line : expanded_lines(configuration, configuration.config_lines)) {
    add_line(text, line);
  }
  return text;
}

std::string updated_autoexec_bat(const Configuration& configuration,
                                 std::optional<std::string_view> old) {
  const std::string target = remove_blanks(configuration.target);
  std::string text;
  bool path_seen = false;
  for (const std::string_view line : text_file_lines(old.value_or(""))) {
    // Remarks take precedence over the path: an old PATH line is then disabled too and does not
    // count as seen, so a new line with the target alone is written below.
    if (configuration.remark_old_lines) {
      add_line(text, "REM " + std::string(line));
    } else if (configuration.add_to_path && key_of(line).starts_with(kPathKeyword)) {
      add_line(text, path_line_with(line, target));
      path_seen = true;
    } else {
      add_line(text, line);
    }
  }
  if (configuration.add_to_path && !path_seen) add_line(text, "Path=" + target);
  for (const std::string& line : expanded_lines(configuration, configuration.autoexec_lines)) {
    add_line(text, trim_right_view(line));
  }
  return text;
}

}  // namespace install
