#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Texts of fixed-width fields. "Blank" is the space alone. Positions count from 0, and no position,
// count or width is out of range: a negative width is 0.

namespace runtime {

constexpr bool is_digit(char character) { return character >= '0' && character <= '9'; }

/// These two are true for the empty text too.
constexpr bool all_digits(std::string_view text) {
  while (!text.empty() && is_digit(text.front())) text.remove_prefix(1);
  return text.empty();
}
constexpr bool is_blank_text(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

constexpr bool has_no_blank(std::string_view text) {
  return text.find(' ') == std::string_view::npos;
}

/// Trimming that copies nothing: the result points into `text`.
constexpr std::string_view trim_right_view(std::string_view text) {
  // A field's padding, eight blanks at a time: this is the inner loop of an export.
  constexpr std::string_view kEightBlanks = "        ";
  while (text.ends_with(kEightBlanks)) text.remove_suffix(kEightBlanks.size());
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}
constexpr std::string_view trim_left_view(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  return text;
}
constexpr std::string_view trim_view(std::string_view text) {
  return trim_left_view(trim_right_view(text));
}

inline std::string trim_right(std::string_view text) { return std::string(trim_right_view(text)); }
inline std::string trim_left(std::string_view text) { return std::string(trim_left_view(text)); }
inline std::string trim(std::string_view text) { return std::string(trim_view(text)); }

/// Without any blank, inner ones included.
std::string remove_blanks(std::string_view text);

std::string fill_text(int length, char character);

/// The side of its width on which a text stands.
enum class Justify { Left, Right };

/// Fills up with blanks. A text that is too long is kept whole.
std::string pad_to_width(std::string_view text, int width, Justify side = Justify::Left);

/// Exactly `width` characters: filled up with blanks on the right, or cut.
std::string fit_to_width(std::string_view text, int width);

/// Blanks on both sides; the profile says where an odd one goes. A long text is kept whole.
std::string centre_in_width(std::string_view text, int width);

/// Inserts the character in front of the first one that is not a blank, or else at the end.
void insert_before_text(char character, std::string& text);

/// Every bit inverted, so that a key part sorts in reverse.
std::string invert_text_bytes(std::string_view text);

/// At most `count` characters from `index`; empty when the text ends before that.
std::string text_copy_sub(std::string_view text, std::size_t index, std::size_t count);

/// The same, but a count of 0 takes all the rest.
std::string text_copy_n(std::string_view text, std::size_t index, std::size_t count);

std::string text_concat_list(std::initializer_list<std::string_view> texts);

/// Removes at most `count` characters from `index`.
void text_delete(std::string& text, std::size_t index, std::size_t count);

/// An index beyond the text appends.
void text_insert(std::string_view inserted, std::string& text, std::size_t index);

/// The first position, or -1.
int text_pos(std::string_view part, std::string_view text);
int char_pos(char character, std::string_view text);

inline std::string char_to_str(char character) { return {character}; }
inline void text_append_char(std::string& text, char character) { text += character; }

/// Byte-wise comparisons, as functions that can be handed on.
constexpr bool text_greater(std::string_view a, std::string_view b) { return a > b; }
constexpr bool text_less(std::string_view a, std::string_view b) { return a < b; }
constexpr bool text_not_less(std::string_view a, std::string_view b) { return a >= b; }
constexpr bool text_not_greater(std::string_view a, std::string_view b) { return a <= b; }
constexpr bool text_differs(std::string_view a, std::string_view b) { return a != b; }

/// Validators for input boxes.
constexpr bool accept_any_value(std::string_view /*value*/) { return true; }
constexpr bool accept_yes_no(std::string_view value) {
  return value.starts_with('Y') || value.starts_with('N');
}

}  // namespace runtime
