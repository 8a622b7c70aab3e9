/*
 * Turns a stored value into the text that a field shows, and writes that text to a window or the
 * screen. Drawing chooses between blanks, a plain cut-out of the value, and the full path, which
 * expands the picture, may check the length, formats by type and then cuts out the shown columns.
 * The choices depend on the shared field settings, where a failed length check also leaves its
 * mark.
 */
#include "runtime/fields/field_view.h"

#include <algorithm>

#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

std::string shown_part(std::string_view text, int first_column, int count) {
  return text_copy_n(text, std::max(first_column, 1) - 1, std::max(count, 0));
}

// The exact form is tested by a round trip: the value is read as a number, written again in the
// picture's length and decimals, and must come back character for character. With a point as
// separator, " 12.50" passes for "###.##", but "12.5" gives "ERR".
std::string format_number(std::string_view value, std::string_view expanded) {
  const double number = text_to_real(value);
  if (number_in_picture(number, expanded) != value) {
    beep(Beep::Alarm);
    return "ERR";
  }
  if (number == 0 && picture_blanks_zero(expanded)) return fill_text(picture_length(expanded), ' ');
  return std::string(value);
}

std::string format_text(std::string_view value, std::string_view expanded) {
  // Tested before merging, or an empty field with the picture "##/##/##" would still show its two
  // slashes.
  if (field_settings().blank_when_empty && is_blank_text(value)) {
    return fill_text(picture_length(expanded), ' ');
  }
  return merge_with_picture(value, expanded);
}

void show_mismatch_line(std::string_view text) {
  constexpr Attribute kMismatch = on(LightRed, Black) | kBlink;
  constexpr double kSeconds = 3;
  clear_screen_line(1);
  write_window_text(escape_text(text), kMismatch, 1, 1, kWholeScreen);
  wait_seconds_or_key(kSeconds);
  clear_screen_line(1);
}

void report_mismatch(std::string_view value, std::string_view expanded, int positions) {
  constexpr int kHalfLine = 38;
  show_mismatch_line("Field / Picture MISMATCH.  Field Len =" + std::to_string(value.size()) +
                     "Picture Indicates Len =" + std::to_string(positions));
  // The number of input positions decides, not the value's length: below 38 both value and picture
  // show, each cut to 38 characters, otherwise the value alone.
  if (positions < kHalfLine) {
    show_mismatch_line(text_concat_list(
        {"\"", value.substr(0, kHalfLine), "\",\"", expanded.substr(0, kHalfLine), "\""}));
  } else {
    show_mismatch_line(value.substr(0, platform::kScreenColumns));
  }
}

}  // namespace

ScreenPlace screen_place(const FieldView& view) {
  const Area origin = view.window != nullptr ? view.window->area : Area{};
  // Both places count from 1, so one is taken off: column 3 in a window that starts at column 10
  // is 10 + 3 - 1 = 12.
  return {origin.column + view.column - 1, origin.row + view.row - 1};
}

bool check_picture_length(std::string_view value, std::string_view expanded, FieldType type) {
  const int positions = picture_field_length(expanded, type);
  const bool fits = positions == static_cast<int>(value.size());
  // An empty value with a picture of no positions is reported too, yet it counts as fitting and
  // leaves the flag alone.
  if (!fits || positions == 0) report_mismatch(value, expanded, positions);
  // Only set here; a later value that fits does not clear it.
  if (!fits) field_settings().mismatch = true;
  return fits;
}

std::string format_with_picture(std::string_view value, FieldType type, std::string_view picture,
                                int first_column, int count) {
  const std::string expanded = expand_picture(usable_picture(picture));
  if (field_settings().check_pictures && !check_picture_length(value, expanded, type)) return {};
  const std::string text =
      type == FieldType::Number ? format_number(value, expanded) : format_text(value, expanded);
  return count == 0 ? text : shown_part(text, first_column, count);
}

void display_field(std::string_view value, const FieldView& view, int first_column) {
  const std::string_view picture = usable_picture(view.picture);
  std::string text;
  // Must come before the plain test: B is a placeholder as well, so a text picture of nothing but
  // B would pass as plain and show the value.
  if (picture_is_hidden(picture)) {
    text.assign(value.size(), ' ');
  } else if (picture_is_plain(view.type, picture)) {
    text = shown_part(value, first_column, view.width);
  } else {
    text = format_with_picture(value, view.type, picture, first_column, view.width);
  }
  write_window_text(escape_text(text), resolve_field_attribute(view.attribute), view.column,
                    view.row, view.window);
}

}  // namespace runtime
