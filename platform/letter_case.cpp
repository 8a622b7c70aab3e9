#include "platform/letter_case.h"

#include <cstddef>
#include <string_view>

#include "platform/code_page.h"

namespace platform {
namespace {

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

}  // namespace

constinit const CaseTable kUpperCase = case_table(kSmallLetters, kTheirCapital);
constinit const CaseTable kLowerCase = case_table(kTheirCapital, kSmallLetters);

}  // namespace platform
