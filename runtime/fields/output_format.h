#pragma once

#include <string>
#include <string_view>

namespace runtime {

enum class Alignment {
  AsIs,
  Left,
  Centre,
  Right,
  Fill,  ///< the whole width in the first character
};

/// Formats a value for printing. An empty picture is a text of `width` characters.
///
/// A picture that starts with `<` drops the value's leading blanks; one that ends with `>` drops
/// the result's trailing blanks. A picture of nothing but these marks formats a number:
///
///     # Z    a character of the value            $      a dollar sign before the number
///     * @    the same; leading blanks become     + -    last: a place for the sign, before the
///            stars or zeros                             number; `+` shows a plus too
///
/// and the national separators, that of thousands only once the number has begun. In any other
/// picture the placeholders take the value's characters and the literals stand as they are.
std::string format_for_output(std::string_view value, std::string_view picture, int width,
                              Alignment alignment);

}  // namespace runtime
