/*
 * Splits bar-separated choice texts into items of equal width and finds items by number, value or
 * first letter. `padded_choices` does the splitting for `normalize_choices` and
 * `value_in_choices`; the equal widths let `nth_choice` compute an item's position instead of
 * searching for bars.
 */
#include "runtime/dialogs/choice_text.h"

#include <algorithm>

#include "platform/letter_case.h"
#include "runtime/text/lines.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr char kSeparator = '|';

using platform::ascii_capital;

}  // namespace

std::vector<std::string> padded_choices(std::string_view choices) {
  // Removes one bar only, so "||A" still begins with an empty item.
  if (choices.starts_with(kSeparator)) choices.remove_prefix(1);

  std::vector<std::string> items;
  std::size_t longest = 0;
  for (const std::string_view item : split_text(choices, kSeparator)) {
    items.emplace_back(item);
    longest = std::max(longest, item.size());
  }
  for (std::string& item : items) pad_with_char(item, longest, ' ');
  return items;
}

std::string normalize_choices(std::string_view choices) {
  std::string text;
  for (const std::string& item : padded_choices(choices)) text += item + kSeparator;
  if (!text.empty()) text.pop_back();
  return text;
}

std::string nth_choice(std::string_view normalised, int width, int number) {
  // A number below 1 would wrap to a huge offset in the cast. `width` must be the padded width:
  // with 8, item 2 starts at offset 1 * (8 + 1) = 9, just past the first bar.
  if (width < 1 || number < 1) return "";
  return text_copy_sub(normalised, static_cast<std::size_t>(number - 1) * (width + 1), width);
}

bool value_in_choices(std::string_view choices, std::string_view value) {
  const auto same_letter = [](char a, char b) { return ascii_capital(a) == ascii_capital(b); };
  const std::vector<std::string> items = padded_choices(choices);
  return std::any_of(items.begin(), items.end(), [&](const std::string& item) {
    return std::equal(item.begin(), item.end(), value.begin(), value.end(), same_letter);
  });
}

int choice_by_first_letter(const std::vector<std::string>& items, char letter) {
  // `first_nonblank_char` gives 0 for a blank item, which a letter of 0 must not match.
  if (letter == '\0') return 0;
  const auto found = std::find_if(items.begin(), items.end(), [letter](const std::string& item) {
    // Only `letter` is capitalised, so 'c' finds "Call:" but not "call:".
    return first_nonblank_char(item) == ascii_capital(letter);
  });
  return found == items.end() ? 0 : static_cast<int>(found - items.begin()) + 1;
}

void pad_with_char(std::string& text, std::size_t length, char character) {
  text.resize(std::max(text.size(), length), character);
}

// The blank test comes first because `front` needs a text that is not empty.
char first_nonblank_char(std::string_view text) {
  return is_blank_text(text) ? '\0' : trim_left_view(text).front();
}

}  // namespace runtime
