#include "runtime/text/national.h"

#include <algorithm>

#include "platform/state.h"

namespace runtime {
namespace {

struct National {
  platform::Country country = platform::country();
};

std::string converted(std::string_view text, const platform::CaseTable& table) {
  std::string result(text);
  for (char& character : result) character = table[character];
  return result;
}

}  // namespace

platform::Country& country() { return platform::program_state<National>().country; }

CharSet numeric_characters() {
  CharSet set = charset_from_text("0123456789- ");
  charset_add(set, decimal_separator());
  return set;
}

std::string upper_case_text(std::string_view text) { return converted(text, platform::kUpperCase); }

std::string lower_case_text(std::string_view text) { return converted(text, platform::kLowerCase); }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return upper_case_char(x) == upper_case_char(y); });
}

}  // namespace runtime
