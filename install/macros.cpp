/*
 * Replaces macros in the texts of the configuration: a sign, a letter and, after some letters, two
 * characters for an entry number. expand_install_macros finds the first sign, take_macro cuts the
 * macro out and gives its value, and the value goes in at the same place, where the next search
 * also sees macros inside it. Macros can therefore nest, but also loop, which is why the
 * replacements are limited.
 */
#include "install/macros.h"

#include "install/source_drive.h"
#include "platform/code_page.h"
#include "platform/program.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;

constexpr char kMacroSign = U'¿'_pc;
constexpr std::size_t kLongestText = 255;
constexpr int kMostReplacements = 1000;

/// Removes up to `count` characters at `place` and gives them.
std::string take(std::string& text, std::size_t place, std::size_t count) {
  std::string taken = text.substr(place, count);
  text.erase(place, count);
  return taken;
}

/// 0 for anything but the number of an entry.
std::size_t take_entry_number(std::string& text, std::size_t place) {
  // Two characters are removed whatever they are: "03" and " 3" both give 3, while "AB" is removed
  // as well and gives 0.
  const std::string digits = remove_blanks(take(text, place, 2));
  if (!all_digits(digits)) return 0;
  const std::size_t number = leading_integer(digits);
  return number <= kMostEntries ? number : 0;
}

/// Removes the macro at `place` and gives what it stands for.
std::string take_macro(const Configuration& configuration, std::string& text, std::size_t place) {
  const auto entry = [&](std::size_t number) -> const FileEntry& {
    // Entries are numbered from 1, so 3 is index 2; 0 falls back on the first entry.
    return configuration.entries.at(number == 0 ? 0 : number - 1);
  };
  // A sign at the very end has no letter. The padding supplies a blank, which leads to the default
  // case, and the sign just disappears.
  const std::string sign_and_letter = fit_to_width(take(text, place, 2), 2);
  switch (upper_case_char(sign_and_letter.back())) {
    case 'D': return configuration.target.substr(0, 1);
    case 'S': return {kSourceDrive};
    case 'F': return remove_blanks(configuration.base_name);
    case 'N': return remove_blanks(entry(take_entry_number(text, place)).name);
    case 'R': return trim_right(entry(take_entry_number(text, place)).r_field);
    case 'P': {
      const std::size_t number = take_entry_number(text, place);
      // For this letter 0 means the target itself, not the first entry.
      return remove_blanks(number == 0 ? configuration.target : entry(number).subdirectory);
    }
    default: return {};
  }
}

}  // namespace

std::optional<std::string> expand_install_macros(const Configuration& configuration,
                                                 std::string_view text) {
  std::string result(text);
  for (int replaced = 0; replaced < kMostReplacements; ++replaced) {
    const std::size_t place = result.find(kMacroSign);
    // The cut waits until no macro is left, so it cannot split one that crosses the limit.
    if (place == std::string::npos) return result.substr(0, kLongestText);
    const std::string replacement = take_macro(configuration, result, place);
    result.insert(place, replacement);
  }
  // If the r_field of entry 1 contains the macro R01, each pass brings it back; after 1000
  // replacements the text is given up.
  return std::nullopt;
}

std::string expanded(const Configuration& configuration, std::string_view text) {
  const std::optional<std::string> result = expand_install_macros(configuration, text);
  if (!result) platform::fail_program("A macro expands to itself in: " + trim(text));
  return *result;
}

std::vector<std::string> expanded_lines(const Configuration& configuration, const Lines& lines) {
  std::vector<std::string> result;
  for (const std::string& line : counted_lines(lines)) {
    result.push_back(expanded(configuration, line));
  }
  return result;
}

void check_macros(const Configuration& configuration) {
  expanded(configuration, configuration.title);
  expanded(configuration, configuration.footer);
  // The results are dropped: these calls matter only because a looping macro ends the program in
  // them.
  for (std::size_t i = 0; i < count_config_list(configuration.entries); ++i) {
    expanded(configuration, configuration.entries[i].r_field);
  }
  for (const Lines* lines : {&configuration.introduction, &configuration.config_explanation,
                             &configuration.config_lines, &configuration.autoexec_explanation,
                             &configuration.autoexec_lines, &configuration.reboot_text}) {
    expanded_lines(configuration, *lines);
  }
}

}  // namespace install
