#include "runtime/text/national.h"

#include <algorithm>
#include <cstddef>

#include "platform/code_page.h"
#include "platform/state.h"

namespace runtime {
namespace {

using CaseTable = std::array<char, 256>;

struct National {
  platform::Country country = platform::country();
};

constexpr std::string_view kSmallLetters = "abcdefghijklmnopqrstuvwxyzçüéäåæöñàâèêëìîïòôùûÿáíóú"_pc;
constexpr std::string_view kTheirCapital = "ABCDEFGHIJKLMNOPQRSTUVWXYZÇÜÉÄÅÆÖÑAAEEEIIIOOUUYAIOU"_pc;
static_assert(kSmallLetters.size() == kTheirCapital.size());

/// Maps each letter of `from` to the one at its first place in `to`, and all else to itself.
constexpr CaseTable case_table(std::string_view from, std::string_view to) {
  CaseTable table{};
  for (std::size_t code = 0; code < table.size(); ++code) table[code] = static_cast<char>(code);
  for (std::size_t place = from.size(); place-- > 0;) table[from[place]] = to[place];
  return table;
}

std::string converted(std::string_view text, const CaseTable& table) {
  std::string result(text);
  for (char& character : result) character = table[character];
  return result;
}

}  // namespace

constinit const CaseTable kUpperCase = case_table(kSmallLetters, kTheirCapital);
constinit const CaseTable kLowerCase = case_table(kTheirCapital, kSmallLetters);

platform::Country& country() { return platform::program_state<National>().country; }

CharSet numeric_characters() {
  CharSet set = charset_from_text("0123456789- ");
  charset_add(set, decimal_separator());
  return set;
}

std::string upper_case_text(std::string_view text) { return converted(text, kUpperCase); }

std::string lower_case_text(std::string_view text) { return converted(text, kLowerCase); }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return upper_case_char(x) == upper_case_char(y); });
}

}  // namespace runtime
