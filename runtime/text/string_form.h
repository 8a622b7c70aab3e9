#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

/// How a text lies in a field of a file or a shared block.
enum class StringForm {
  ZeroTerminated,  ///< the application library's: the characters, then a zero
  Counted,         ///< the utility library's: a length byte, then the characters
};

/// The letter by which a file or a block says which form its texts have.
constexpr char form_mark(StringForm form) { return form == StringForm::Counted ? 'P' : 'C'; }

/// The text that a whole field holds. It is never longer than the field's width less one.
std::string_view field_text(std::string_view field, StringForm form);

/// Fills a whole field: the text, cut to the width less one, and zeros. `text` may lie in `field`.
void store_field_text(std::span<char> field, std::string_view text, StringForm form);

/// Convert a whole field in place.
void counted_to_zero_terminated(std::span<char> field);
void zero_terminated_to_counted(std::span<char> field);

/// The characters of a counted text.
std::string counted_to_c_string(std::string_view counted);

}  // namespace runtime
