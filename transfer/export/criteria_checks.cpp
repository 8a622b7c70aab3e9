/*
 * Judges what was typed on one criteria line and gives a message for the screen, or an empty text.
 * The connector is judged alone, the comparison by whether the line has a field, and the constant
 * by both field and comparison, which decide whether it is read as another field's name, a number,
 * a piece of a date, a whole date or free text. No state is kept, so a constant has to be checked
 * again when its field or comparison changes.
 */
#include "transfer/export/criteria_checks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "runtime/text/dates.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::string_view kPassed;
constexpr std::string_view kNothingToContain = "Constant required when using the Contains operator";
constexpr std::size_t kDisplayedDateLength = 10;

/// The slash is understood everywhere; the country's own separator is what a date is shown with.
std::string with_slashes(std::string text) {
  std::replace(text.begin(), text.end(), country().date_separator, '/');
  return text;
}

std::string_view check_other_field(const Criterion& line, std::string_view name,
                                   const FieldList& fields) {
  const FieldDefinition* other = find_slot_by_name(name, fields);
  // The braces are put back around the name and the result is compared with the whole constant, so
  // a missing closing brace or text after it is refused: "{NAME" and "{NAME} 5" both fail.
  if (other == nullptr || trim_view(line.constant) != text_concat_list({"{", name, "}"})) {
    return "Invalid Field Name - please re-enter";
  }
  if (line.field->is_number()) {
    return other->is_number() ? kPassed : "Field is the wrong type - it must be numeric";
  }
  if (other->kind == line.field->kind) return kPassed;
  return line.field->kind == FieldKind::Date ? "Field is the wrong type - it must be a date field"
                                             : "Field is the wrong type - it must be character";
}

std::string_view check_number(std::string number) {
  if (number.empty()) return "Constant required - please re-enter";
  // With a point as the decimal separator, "-12.5" is cut down to "125" and passes. A second point
  // stays behind and is refused, as is a lone "-", which leaves nothing.
  if (number.starts_with('-')) number.erase(0, 1);
  if (const std::size_t point = number.find(decimal_separator()); point != std::string::npos) {
    number.erase(point, 1);
  }
  return !number.empty() && all_digits(number) ? kPassed
                                               : "Field type is numeric - please enter a number";
}

std::string_view check_part_of_date(const std::string& constant) {
  // Length and characters are tested, not their order, so "/12/" passes as well as "1999".
  const bool fits = constant.size() <= kDisplayedDateLength &&
                    with_slashes(constant).find_first_not_of("0123456789/") == std::string::npos;
  return fits ? kPassed : "String entered could not be contained in a date";
}

/// Day and month in the country's order, then the year. Where dates are shown with the year first,
/// a year of four digits may lead.
std::optional<Date> parse_typed_date(const std::string& typed) {
  std::array<std::string, 3> parts;
  std::size_t count = 0;
  for (const char character : with_slashes(typed)) {
    if (character != '/') {
      // The index stays below three here, because the third separator returns first.
      parts.at(count) += character;
    } else if (++count == parts.size()) {
      return std::nullopt;
    }
  }

  const DatePositions at = date_positions();
  // From here the parts are brought into the order month, day, year. A leading year moves to the
  // end, so "1999/12/31" becomes 12, 31, 1999; a day-first "31/12/1999" needs just the swap.
  if (at.year == 0 && parts[0].size() == 4) {
    std::rotate(parts.begin(), parts.begin() + 1, parts.end());
  }
  if (at.day < at.month) std::swap(parts[0], parts[1]);
  auto& [month, day, year] = parts;
  if (year.size() == 2) year.insert(0, current_century());
  if (month.size() > 2 || day.size() > 2 || year.size() != 4 || !all_digits(month + day + year)) {
    return std::nullopt;
  }
  const Date date{leading_integer(year), leading_integer(month), leading_integer(day)};
  return is_valid_date(date_text(date)) ? std::optional(date) : std::nullopt;
}

std::string_view check_date(Criterion& line, Comparison comparison) {
  const std::string typed = trim_right(line.constant);
  // With the other comparisons a blank constant is refused below, since it yields no four-digit
  // year.
  if (typed.empty() && (comparison == Comparison::Equal || comparison == Comparison::NotEqual)) {
    return kPassed;
  }
  const std::optional<Date> date = parse_typed_date(typed);
  if (!date) return "Field requires a valid date - please re-enter";
  // The check after F10 reads this text again, so the displayed form must itself be one that
  // parse_typed_date accepts.
  line.constant = pad_to_width(date_to_display(date_text(*date)), kConstantLength);
  return kPassed;
}

}  // namespace

std::string_view check_connector(const Criterion& line) {
  return line.connector.find_first_not_of(" AOX") == std::string::npos
             ? kPassed
             : "INPUT MUST BE EITHER A, O, or X for AND, OR, or XOR";
}

std::string_view check_comparison(const Criterion& line) {
  if (line.field == nullptr) {
    return is_blank_text(line.comparison) ? kPassed : "No previous fieldname - leave blank";
  }
  return find_operator(line.comparison) != nullptr
             ? kPassed
             : "Invalid Comparison - use :- LT  GT  EQ  NE  LE  GE  CT";
}

std::string_view check_constant(Criterion& line, const FieldList& fields) {
  const std::string constant = trim_right(line.constant);
  const Operator* named = find_operator(line.comparison);
  if (line.field == nullptr || named == nullptr) {
    return constant.empty() ? kPassed : kNoFieldsSelected;
  }
  // Braces are looked for before the field's kind is, so a constant with an opening brace is taken
  // as a field name even for a character field. The name is a view into the local constant.
  if (const std::optional<std::string_view> name = name_in_braces(constant)) {
    return check_other_field(line, *name, fields);
  }
  if (line.field->is_number()) return check_number(constant);

  const bool searches = named->comparison == Comparison::Contains;
  if (searches && constant.empty()) return kNothingToContain;
  if (line.field->kind != FieldKind::Date) return kPassed;
  return searches ? check_part_of_date(constant) : check_date(line, named->comparison);
}

}  // namespace transfer
