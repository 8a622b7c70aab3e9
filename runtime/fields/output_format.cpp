/*
 * Formats values for printing in a fixed order: the picture is expanded, its edge marks are taken
 * off, the value is laid out as a number or merged as a text, and the result is aligned and
 * perhaps trimmed. A number's digits are placed first; its sign and dollar are inserted into the
 * finished layout.
 */
#include "runtime/fields/output_format.h"

#include <algorithm>

#include "runtime/fields/picture.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr int kLongestFill = 254;

bool holds(std::string_view text, char character) {
  return text.find(character) != std::string_view::npos;
}

// True for an empty picture as well, which is what "<>" leaves; the value then passes through the
// number layout unchanged.
bool is_number_picture(std::string_view picture) {
  return std::all_of(picture.begin(), picture.end(), [](char mark) {
    return holds("Z#*@+-$", mark) || mark == decimal_separator() ||
           mark == country().thousands_separator;
  });
}

/// What stands for a number's leading blanks.
char leading_filler(std::string_view picture) {
  if (holds(picture, '*')) return '*';
  return holds(picture, '@') ? '0' : ' ';
}

// Walks the picture and takes one character of the value for each mark that is neither a separator
// of thousands nor one of "$+-". With a comma as that separator, "1234" in "#,###" gives "1,234",
// and "  12" gives "   12", its comma turned into a blank.
std::string lay_out_digits(std::string digits, std::string_view picture) {
  const char filler = leading_filler(picture);
  std::fill_n(digits.begin(), digits.size() - trim_left_view(digits).size(), filler);

  std::string text;
  std::size_t next = 0;
  for (const char mark : picture) {
    if (mark == country().thousands_separator) {
      // Stars and zeros count as a number already begun, so " 123" in "*,***" becomes "*,123".
      const bool begun = filler != ' ' || (!text.empty() && text.back() != ' ');
      text += begun ? mark : ' ';
    } else if (!holds("$+-", mark)) {
      text += next < digits.size() ? digits[next++] : ' ';
    }
  }
  // Characters that the picture has no mark for are appended, not cut.
  return text + digits.substr(next);
}

std::string format_number(std::string_view value, std::string_view picture) {
  const bool has_sign_place = picture.ends_with('+') || picture.ends_with('-');
  std::string digits(value);
  // The minus is blanked before the layout so that its place is filled like the other leading
  // blanks: "  -12" with stars becomes "***12", and the sign is inserted afterwards.
  if (has_sign_place) std::replace(digits.begin(), digits.end(), '-', ' ');

  std::string text = lay_out_digits(digits, picture);
  if (has_sign_place && holds(value, '-')) {
    insert_before_text('-', text);
  } else if (picture.ends_with('+')) {
    insert_before_text('+', text);
  } else if (has_sign_place) {
    text.insert(0, 1, ' ');
  }
  if (holds(picture, '$')) insert_before_text('$', text);
  return text;
}

std::string align(const std::string& text, int width, Alignment alignment) {
  switch (alignment) {
    case Alignment::Left: return pad_to_width(text, width, Justify::Left);
    case Alignment::Centre: return centre_in_width(text, width);
    case Alignment::Right: return pad_to_width(text, width, Justify::Right);
    case Alignment::Fill:
      return fill_text(std::min(width, kLongestFill), text.empty() ? ' ' : text.front());
    case Alignment::AsIs: break;
  }
  return text;
}

}  // namespace

std::string format_for_output(std::string_view value, std::string_view picture, int width,
                              Alignment alignment) {
  std::string marks = picture.empty() ? fill_text(width, 'X') : expand_picture(picture);
  // A picture of blanks expands to nothing, as trailing blanks are trimmed; one X keeps it from
  // counting as a number picture.
  if (marks.empty()) marks = "X";
  if (marks.starts_with('<')) {
    value = trim_left_view(value);
    marks.erase(0, 1);
  }
  const bool trim_result = marks.ends_with('>');
  if (trim_result) marks.pop_back();

  std::string text(value);
  if (is_number_picture(marks)) {
    // A filled text skips the merge, so the character repeated is the value's own first one and
    // not a literal of the picture.
    text = format_number(value, marks);
  } else if (alignment != Alignment::Fill) {
    text = merge_with_picture(value, marks);
  }
  text = align(text, width, alignment);
  // Trimming follows alignment, so it also removes blanks that the alignment added on the right.
  return trim_result ? trim_right(text) : text;
}

}  // namespace runtime
