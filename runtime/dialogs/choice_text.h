#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A choice text lists its items between bars: "Call:|Meeting:|ToDo:". A bar at either end is
// ignored; blanks belong to the item, and an empty item is an item.

namespace runtime {

/// The items, each padded with blanks to the length of the longest.
std::vector<std::string> padded_choices(std::string_view choices);

/// The padded items joined by bars, with none at either end.
std::string normalize_choices(std::string_view choices);

/// Item `number`, counted from 1, of a normalised choice text; empty when there is none.
std::string nth_choice(std::string_view normalised, int width, int number);

/// Whether the value equals a padded item, without regard to the case of a to z.
bool value_in_choices(std::string_view choices, std::string_view value);

/// The number of the first item that begins, after any blanks, with the capital of `letter`; or 0.
int choice_by_first_letter(const std::vector<std::string>& items, char letter);

/// Appends the character until the text has the length.
void pad_with_char(std::string& text, std::size_t length, char character);

/// 0 for a text of blanks.
char first_nonblank_char(std::string_view text);

}  // namespace runtime
