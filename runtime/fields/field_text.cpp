/*
 * Keeps a field's text in step with its expanded picture, index by index, and changes text and
 * cursor as keys come in. A picture position is either a placeholder, which takes input, or a
 * literal, which the cursor passes over. Typed characters are checked against the placeholder and
 * then stored, while control keys move or delete; both rely on `move_cursor` to find the next
 * placeholder and scroll. Texts are laid out anew around their literals after a change, whereas
 * numbers keep their digits aligned at the separator.
 */
#include "runtime/fields/field_text.h"

#include <algorithm>

#include "runtime/fields/settings.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

char at_cursor(const FieldText& field) { return field.text[field.position]; }

// The start of the field counts as following a blank, so a word can begin there.
char before_cursor(const FieldText& field) {
  return field.position > 0 ? field.text[field.position - 1] : ' ';
}

bool blank_from_cursor(const FieldText& field) {
  return is_blank_text(std::string_view(field.text).substr(field.position));
}

/// False only in a picture without any input position.
bool on_placeholder(const FieldText& field) {
  return is_placeholder(field.picture[field.position]);
}

// A picture of six positions with two decimals gives 4. Without decimals the result is the field's
// length, which no position reaches.
int first_decimal(const FieldText& field) {
  return field.length() - picture_decimals(field.picture);
}

// Moving

/// The nearest input position in that direction, or -1.
int next_position(const FieldText& field, Sideways step) {
  const int stride = static_cast<int>(step);
  for (int i = field.position + stride; i >= 0 && i < field.length(); i += stride) {
    if (is_placeholder(field.picture[i])) return i;
  }
  return -1;
}

bool at_last_position(const FieldText& field) { return next_position(field, Sideways::Right) < 0; }

// Scrolls no further than needed. With width 10 and the cursor at 25, the first shown position
// must lie in 16 to 25, so 10 becomes 16 and 20 stays. The width must be at least 1.
void scroll_field(FieldText& field) {
  field.first_shown =
      std::clamp(field.first_shown, field.position - field.width + 1, field.position);
}

// Ends at the latest when `move_cursor` finds no further input position, so the condition need not
// check for the ends.
template <class Condition>
void move_while(FieldText& field, Sideways step, Condition condition) {
  while (condition() && move_cursor(field, step)) {
  }
}

void move_home(FieldText& field) {
  field.position = 0;
  field.first_shown = 0;
  if (!on_placeholder(field)) move_cursor(field, Sideways::Right);
}

/// Goes just behind the text; from there on to the last position, and from there back.
void move_to_end(FieldText& field) {
  // Has to be noted before the first move. In "ab" with three blanks behind it, End goes from
  // index 0 to 2, from 2 on to 4, and from 4 back to 2.
  const bool was_behind_text = blank_from_cursor(field);
  move_cursor(field, Sideways::Right);
  if (at_last_position(field) && at_cursor(field) == ' ') {
    move_while(field, Sideways::Left, [&] { return at_cursor(field) == ' '; });
    if (at_cursor(field) != ' ') move_cursor(field, Sideways::Right);
  } else {
    move_while(field, Sideways::Right,
               [&] { return was_behind_text || !blank_from_cursor(field); });
  }
  // Reaching the edge is expected here and should not click.
  field.bumped = false;
}

// In "one two", from the "t" at index 4 it crosses the blank and stops at 0. From inside a word it
// stops at that word's first letter.
void move_word_left(FieldText& field) {
  if (!is_word_character(before_cursor(field))) {
    move_cursor(field, Sideways::Left);
    move_while(field, Sideways::Left, [&] { return !is_word_character(at_cursor(field)); });
  }
  move_while(field, Sideways::Left, [&] { return is_word_character(before_cursor(field)); });
}

/// From the last word it goes to the last character.
void move_word_right(FieldText& field) {
  if (is_word_character(at_cursor(field))) {
    move_cursor(field, Sideways::Right);
    move_while(field, Sideways::Right, [&] { return is_word_character(before_cursor(field)); });
  }
  move_while(field, Sideways::Right, [&] { return !is_word_character(at_cursor(field)); });
  if (at_last_position(field)) {
    move_while(field, Sideways::Left, [&] { return at_cursor(field) == ' '; });
  }
}

void move_by_tab(FieldText& field, Sideways step) {
  for (int i = 0; i < kTabWidth; ++i) move_cursor(field, step);
}

// Inserting and deleting

/// The stored characters from the cursor on.
std::string value_from_cursor(const FieldText& field) {
  return strip_literals(field.text.substr(field.position), field.picture.substr(field.position));
}

/// Lays characters out from the cursor on, around the literals. What does not fit falls off.
void restore_literals(FieldText& field, std::string_view characters) {
  field.text.replace(field.position, std::string::npos,
                     merge_with_picture(characters, field.picture.substr(field.position)));
}

/// A number closes the gap towards its separator.
void delete_character(FieldText& field) {
  if (!field.is_number()) {
    // Only the characters move up; the literals keep their places. The cursor must be on a
    // placeholder, so that there is a first character to drop.
    restore_literals(field, value_from_cursor(field).substr(1));
    return;
  }
  const bool among_decimals = field.position >= first_decimal(field);
  field.text.erase(field.position, 1);
  // In "123.45", deleting at index 1 gives " 13.45", and at index 4 it gives "123.50". The length
  // stays the same either way.
  field.text = among_decimals ? field.text + '0' : ' ' + field.text;
}

void backspace(FieldText& field, bool inserting) {
  move_cursor(field, Sideways::Left);
  // In a number Backspace only moves the cursor.
  if (field.is_number()) return;
  if (inserting) {
    delete_character(field);
  } else {
    field.text[field.position] = ' ';
  }
}

void clear_field(FieldText& field) {
  for (int i = 0; i < field.length(); ++i) {
    if (is_placeholder(field.picture[i])) field.text[i] = ' ';
  }
  move_home(field);
}

// Typing

bool is_numeric_character(char character) {
  return charset_contains(numeric_characters(), character);
}

bool placeholder_accepts(const FieldText& field, char character) {
  switch (field.picture[field.position]) {
    case '#':
    // A blank is refused in a number, though a text with the same placeholder takes it if the
    // numeric set holds it.
    case 'Z': return is_numeric_character(character) && !(character == ' ' && field.is_number());
    case 'A': return !is_digit(character) && character != '\xFF';
    default: return on_placeholder(field);
  }
}

char swap_case(char character) {
  const char lower = lower_case_char(character);
  return lower != character ? lower : upper_case_char(character);
}

char in_placeholder_case(const FieldText& field, char character) {
  constexpr CharSet kWordSeparators = charset_from_text(" $()*,-./:[\\]");
  const bool starts_word = charset_contains(kWordSeparators, before_cursor(field));
  switch (field.picture[field.position]) {
    case 'U': return upper_case_char(character);
    case 'L': return lower_case_char(character);
    // At the start of a word the case is turned round: a typed "s" becomes "S", and a typed "S"
    // becomes "s".
    case 'S': return starts_word ? swap_case(character) : character;
    default: return character;
  }
}

/// Aligns the digits before the cursor at the separator, and goes to the first decimal.
bool enter_separator(FieldText& field) {
  const int decimals_start = first_decimal(field);
  // Refuses the separator in a picture without decimals and when the cursor is already among them;
  // the caller then sounds the error tone.
  if (decimals_start == field.length() || field.position >= decimals_start) return false;

  const bool negative = field.text.find('-') != std::string::npos;
  const double whole = text_to_real(field.text.substr(0, field.position));
  field.text = fit_to_width(number_in_picture(whole, field.picture), field.length());

  // Zero has no sign of its own, but the decimals to come will need it.
  const int sign_position = decimals_start - static_cast<int>(std::string_view("-0.").size());
  if (negative && whole == 0 && sign_position >= 0) field.text[sign_position] = '-';
  field.position = decimals_start;
  return true;
}

bool enter_character(FieldText& field, char character, bool inserting) {
  if (field.is_number() && character == decimal_separator()) return enter_separator(field);
  if (inserting && !field.is_number()) {
    // Inserting pushes the rest along, and what passes the end is lost. Numbers are overwritten
    // even in insert mode.
    restore_literals(field, character + value_from_cursor(field));
  } else {
    field.text[field.position] = character;
  }
  move_cursor(field, Sideways::Right);
  return true;
}

/// A number in any other form than its picture's is put into that form, so it is not lost.
std::string number_text(std::string_view value, std::string_view expanded) {
  const double number = text_to_real(value);
  const bool blank = number == 0 && picture_blanks_zero(expanded);
  return fit_to_width(blank ? "" : number_in_picture(number, expanded), picture_length(expanded));
}

}  // namespace

FieldText make_field_text(std::string_view value, FieldType type, std::string_view picture,
                          int width, bool may_be_blank) {
  FieldText field{.type = type, .picture = expand_picture(picture)};
  field.may_be_blank = field.is_number() && may_be_blank;
  const bool stays_blank = field.may_be_blank && is_blank_text(value);
  field.text = field.is_number() && !stays_blank ? number_text(value, field.picture)
                                                 : merge_with_picture(value, field.picture);
  // A number gets the longest width whatever the caller asks for, and so does a text with a width
  // of 0.
  field.width = width > 0 && !field.is_number() ? width : kLongestField;
  field.untouched_number = field.is_number();
  move_home(field);
  return field;
}

std::string field_value(const FieldText& field) {
  std::string characters = strip_literals(field.text, field.picture);
  if (!field.is_number()) return characters;
  if (field.may_be_blank && is_blank_text(characters)) return fill_text(field.length(), ' ');
  // Converts the text with its separator still in place, not the stripped characters, which would
  // lose the decimal point.
  return number_in_picture(text_to_real(field.text), field.picture);
}

std::string_view shown_text(const FieldText& field) {
  return std::string_view(field.text).substr(field.first_shown, field.width);
}

// Formats the number without regard to the picture's length and compares the sizes. With six
// positions and two decimals, 999.99 fits, but 1234.56 needs seven.
bool number_fits(const FieldText& field) {
  const std::string whole =
      real_to_text(text_to_real(field.text), kLongestField, picture_decimals(field.picture));
  return trim_left_view(whole).size() <= field.picture.size();
}

bool move_cursor(FieldText& field, Sideways step) {
  const int target = next_position(field, step);
  if (target < 0) {
    // A field of one position has nowhere to go, so it never reports a bump.
    field.bumped = field.length() > 1;
    return false;
  }
  if (field.is_number()) {
    // A number that was blanked gets its separator back as the cursor passes.
    const auto [from, to] = std::minmax(field.position, target);
    // Fills only what lies strictly between the two positions: a move from 2 to 4 writes index 3,
    // and a move to a neighbour writes nothing.
    std::fill(field.text.begin() + from + 1, field.text.begin() + to, decimal_separator());
  }
  field.position = target;
  scroll_field(field);
  return true;
}

bool type_character(FieldText& field, char character, TypingMode mode) {
  // The first numeric character replaces the old number instead of overwriting a single digit. The
  // separator is blanked as well, and `move_cursor` puts it back.
  if (field.untouched_number && character != ' ' && is_numeric_character(character)) {
    field.text = fill_text(field.length(), ' ');
    field.untouched_number = false;
  }
  if (!placeholder_accepts(field, character)) return false;
  if (!mode.keep_case) character = in_placeholder_case(field, character);
  return enter_character(field, character, mode.inserting);
}

void apply_control_key(FieldText& field, Key key, bool inserting) {
  // Once the user has moved or deleted, typing changes single digits and no longer replaces the
  // number.
  field.untouched_number = false;
  // A picture without input positions leaves nothing to move to or delete.
  if (!on_placeholder(field)) return;
  switch (key) {
    case Key::Left: move_cursor(field, Sideways::Left); break;
    case Key::Right: move_cursor(field, Sideways::Right); break;
    case Key::Home: move_home(field); break;
    case Key::End: move_to_end(field); break;
    case Key::CtrlLeft: move_word_left(field); break;
    case Key::CtrlRight: move_word_right(field); break;
    case Key::ShiftTab: move_by_tab(field, Sideways::Left); break;
    case Key::Tab: move_by_tab(field, Sideways::Right); break;
    case Key::Backspace: backspace(field, inserting); break;
    case Key::Del: delete_character(field); break;
    case Key::F5: clear_field(field); break;
    default: break;
  }
}

}  // namespace runtime
