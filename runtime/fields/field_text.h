#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "runtime/fields/picture.h"
#include "runtime/input/key.h"

// The rules of editing one field. Nothing here draws, sounds or reads a key.

namespace runtime {

/// A value being edited, as it shows: with its picture's literals.
struct FieldText {
  FieldType type = FieldType::Text;
  std::string picture;  ///< expanded
  std::string text;     ///< always as long as the picture
  int width = 0;        ///< the columns shown
  int position = 0;     ///< the cursor's index in `text`
  int first_shown = 0;

  /// No key has touched this number yet, so a digit replaces all of it.
  bool untouched_number = false;

  /// A number that may be left blank, which is then its value rather than 0.
  bool may_be_blank = false;

  /// The cursor has run into an end of the field. Whoever sounds the click clears it.
  bool bumped = false;

  int length() const { return static_cast<int>(text.size()); }
  bool is_number() const { return type == FieldType::Number; }
};

/// Starts with the cursor on the first input position. A width of 0 shows all; so does a number.
FieldText make_field_text(std::string_view value, FieldType type, std::string_view picture,
                          int width = 0, bool may_be_blank = false);

/// The edited value in its stored form; a number that may be blank and is left blank gives as many
/// blanks as its picture is long.
std::string field_value(const FieldText& field);

std::string_view shown_text(const FieldText& field);

/// Whether a number keeps all its digits when it is stored.
bool number_fits(const FieldText& field);

enum class Sideways { Left = -1, Right = 1 };

/// Goes to the neighbouring input position, scrolling to it. False when there is none.
bool move_cursor(FieldText& field, Sideways step);

struct TypingMode {
  bool inserting = false;
  bool keep_case = false;  ///< whatever the placeholder says
};

/// False when the placeholder at the cursor refuses the character.
[[nodiscard]] bool type_character(FieldText& field, char character, TypingMode mode);

/// Moves the cursor or deletes. A key without a meaning here does neither.
void apply_control_key(FieldText& field, Key key, bool inserting);

/// What Ctrl-Left and Ctrl-Right take for part of a word: digits and letters, accented ones too.
constexpr bool is_word_character(char character) {
  const auto within = [&](char first, char last) {
    return character >= first && character <= last;
  };
  return within('0', '9') || within('A', 'Z') || within('a', 'z') || within(U'Ç'_pc, U'º'_pc);
}

}  // namespace runtime
