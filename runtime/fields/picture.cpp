/*
 * Expands pictures and uses them to convert between stored values and display text. Merging and
 * stripping walk the expanded picture character by character, so they need it without repeat
 * counts.
 */
#include "runtime/fields/picture.h"

#include "runtime/fields/settings.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace runtime {

// "3#.2#" becomes "###.##". Runs that are good one by one may still add up to more than the limit,
// hence the cut at the end.
std::string expand_picture(std::string_view picture) {
  const int smallest_count = field_settings().profile.smallest_count;
  std::string expanded;
  while (!picture.empty()) {
    const PictureRun run = take_picture_run(picture);
    if (run.count < smallest_count || run.count > kLongestField) return std::string(kBadPicture);
    if (run.character != '\0') expanded.append(run.count, run.character);
  }
  return trim_right(expanded.substr(0, kLongestField));
}

// Expanding an expanded picture again is harmless, as no digits are left in it. "###.##" with a
// point as separator gives 5 + 1 = 6 for a number and 5 for a text.
int picture_field_length(std::string_view picture, FieldType type) {
  const std::string expanded = expand_picture(picture);
  const bool stores_separator =
      type == FieldType::Number && expanded.find(decimal_separator()) != std::string::npos;
  return placeholder_count(expanded) + (stores_separator ? 1 : 0);
}

int picture_decimals(std::string_view text) { return numeric_text_decimals(text); }

bool picture_is_plain(FieldType type, std::string_view picture) {
  if (type == FieldType::Number) return !picture_blanks_zero(picture);
  // Digits pass because the picture may still hold its repeat counts.
  return std::all_of(picture.begin(), picture.end(),
                     [](char mark) { return is_placeholder(mark) || is_digit(mark); });
}

// "123" in "##/##" gives "12/3 "; characters beyond the last placeholder are dropped.
std::string merge_with_picture(std::string_view value, std::string_view expanded) {
  std::string text(expanded);
  std::size_t next = 0;
  for (char& character : text) {
    if (is_placeholder(character)) character = next < value.size() ? value[next++] : ' ';
  }
  return text;
}

std::string strip_literals(std::string_view text, std::string_view expanded) {
  std::string value;
  for (std::size_t i = 0; i < std::min(text.size(), expanded.size()); ++i) {
    if (is_placeholder(expanded[i])) value += text[i];
  }
  return value;
}

std::string number_in_picture(double number, std::string_view expanded) {
  return real_to_text(number, picture_length(expanded), picture_decimals(expanded));
}

}  // namespace runtime
