/*
 * Unscrambles the stored password instead of scrambling the typed one, because case can be evened
 * out only in clear text.
 */
#include "runtime/logon/scramble.h"

#include "runtime/text/national.h"

namespace runtime {

bool password_matches(std::string_view typed, std::string_view scrambled, std::uint8_t key) {
  return upper_case_text(typed) ==
         upper_case_text(scramble_password(Scrambling::Unscramble, scrambled, key));
}

}  // namespace runtime
