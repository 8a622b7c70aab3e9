#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// A picture is a field's edit mask. Each placeholder is one input position:
//
//   #  digit, minus, blank or decimal separator    X  anything
//   Z  the same; a zero number shows as blanks     U  anything, in upper case
//   A  anything but a digit                        L  anything, in lower case
//   B  anything; the field shows as blanks         S  anything; words start in the other case
//
// A number repeats the character after it ("8X"). Any other character is a literal: it is shown,
// skipped by the cursor and not stored.

namespace runtime {

/// A text holds one character for each placeholder. A number is right-aligned in the whole width of
/// its picture, the national decimal separator included. A memo has a memo shape for a picture.
enum class FieldType : char { Text = 'C', Number = 'N', Memo = 'M' };

inline constexpr int kLongestField = 255;
inline constexpr std::string_view kBadPicture = "BAD PIC";

constexpr bool is_placeholder(char character) {
  return std::string_view("XA#ULSZB").find(character) != std::string_view::npos;
}

/// A character of a picture and how often it stands there.
struct PictureRun {
  int count = 1;          ///< above `kLongestField` for any count that is too large
  char character = '\0';  ///< 0 after a count at the very end
};

/// Removes the first run from a picture that is not empty.
constexpr PictureRun take_picture_run(std::string_view& picture) {
  const std::size_t digits = std::min(picture.find_first_not_of("0123456789"), picture.size());
  PictureRun run{.count = digits == 0 ? 1 : 0};
  for (const char digit : picture.substr(0, digits)) {
    run.count = std::min(run.count * 10 + (digit - '0'), kLongestField + 1);
  }
  if (digits < picture.size()) run.character = picture[digits];
  picture.remove_prefix(std::min(digits + 1, picture.size()));
  return run;
}

/// The placeholders of a good picture, counted while compiling: the length of a stored text, or of
/// a stored number without decimals.
constexpr int placeholder_count(std::string_view picture) {
  int count = 0;
  while (!picture.empty()) {
    const PictureRun run = take_picture_run(picture);
    if (is_placeholder(run.character)) count += run.count;
  }
  return count;
}

/// The picture without repeat counts and trailing blanks, cut to `kLongestField` characters.
/// `kBadPicture` when a count is 0 or above 255.
std::string expand_picture(std::string_view picture);

constexpr int picture_length(std::string_view expanded) {
  return static_cast<int>(expanded.size());
}

/// The characters after the national decimal separator of a picture or a number; 0 without one.
int picture_decimals(std::string_view text);

/// The length of a value that fits the picture.
int picture_field_length(std::string_view picture, FieldType type);

/// Whether a value shows just as it is stored.
bool picture_is_plain(FieldType type, std::string_view picture);

/// Whether the field shows as blanks, as a password does.
constexpr bool picture_is_hidden(std::string_view picture) {
  return picture.find('B') != std::string_view::npos;
}

constexpr bool picture_blanks_zero(std::string_view picture) {
  return picture.find('Z') != std::string_view::npos;
}

/// Between a stored text and the same with its picture's literals. Placeholders beyond the end of a
/// short value are blank.
std::string merge_with_picture(std::string_view value, std::string_view expanded);
std::string strip_literals(std::string_view text, std::string_view expanded);

/// A number in its stored form.
std::string number_in_picture(double number, std::string_view expanded);

}  // namespace runtime
