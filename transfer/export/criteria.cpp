/*
 * Decides whether a record meets a list of conditions. `evaluate_criteria` takes the lines two by
 * two: each pair gives one result, and the results are joined from left to right, with no
 * connector binding tighter than another. A single line finds its operator by code, gets its
 * operand from a constant or from another field of the same record, and compares by the kind of
 * its field, as numbers, dates or text.
 */
#include "transfer/export/criteria.h"

#include <algorithm>
#include <compare>
#include <limits>

#include "runtime/text/dates.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::array kOperators{
    Operator{"EQ", Comparison::Equal, " is equal to "},
    Operator{"NE", Comparison::NotEqual, " is not equal to "},
    Operator{"GT", Comparison::Greater, " is greater than "},
    Operator{"LT", Comparison::Less, " is less than "},
    Operator{"GE", Comparison::NotLess, " is greater than or equal to "},
    Operator{"LE", Comparison::NotGreater, " is less than or equal to "},
    Operator{"CT", Comparison::Contains, " contains "},
};

/// A blank date comes before all others.
DayNumber day_of(std::string_view date) {
  return is_blank_text(date) ? std::numeric_limits<DayNumber>::min()
                             : date_to_serial(remove_blanks(date));
}

/// A year stored with two digits equals the same year with four.
bool same_date(const std::string& a, const std::string& b) {
  constexpr std::size_t kShortestDate = 6;
  // Too short to take apart as dates, which includes blank ones: two blank dates are equal, a
  // blank and a filled one are not.
  if (a.size() < kShortestDate || b.size() < kShortestDate) return a == b;
  return date_parts(a) == date_parts(b);
}

std::partial_ordering order(const FieldDefinition& field, std::string_view a, std::string_view b) {
  if (field.is_number()) return text_to_real(a) <=> text_to_real(b);
  if (field.kind == FieldKind::Date) return day_of(a) <=> day_of(b);
  return remove_blanks(a) <=> remove_blanks(b);
}

bool equal(const FieldDefinition& field, std::string_view a, std::string_view b) {
  if (field.is_number()) return std::is_eq(order(field, a, b));
  if (field.kind == FieldKind::Date) return same_date(remove_blanks(a), remove_blanks(b));
  return equal_ignoring_case(remove_blanks(a), remove_blanks(b));
}

bool contains(const FieldDefinition& field, std::string_view value, std::string_view part) {
  part = trim_view(part);
  // An empty part is held by no value, so `CT` without a constant is never met.
  if (part.empty()) return false;
  if (field.is_number()) return text_pos(part, value) >= 0;
  // Dates are searched as they are displayed, which is why `operand` leaves the separators in for
  // this comparison.
  if (field.kind == FieldKind::Date) return text_pos(part, date_to_display(value)) >= 0;
  return text_pos(upper_case_text(part), upper_case_text(value)) >= 0;
}

/// What the line's field is compared with, in the form in which a record would hold it.
std::string operand(const Criterion& line, Comparison comparison, const FieldList& fields,
                    const RecordView& record) {
  // A name that no field has gives an empty text and does not end the evaluation.
  if (const std::optional<std::string_view> name = name_in_braces(line.constant)) {
    const FieldDefinition* other = find_slot_by_name(*name, fields);
    return other == nullptr ? "" : std::string(record.text(*other));
  }
  std::string constant = trim_right(line.constant);
  if (line.field->kind == FieldKind::Date && comparison != Comparison::Contains) {
    // The separators go: `12/31/99` becomes `123199`.
    std::erase_if(constant, [](char character) { return !is_digit(character); });
  }
  return constant;
}

bool evaluate_criterion(const Criterion& line, const FieldList& fields, const RecordView& record) {
  const Operator* named = find_operator(line.comparison);
  // An incomplete line is false whatever its operator, even for one that asks for a difference.
  if (line.field == nullptr || named == nullptr) return false;

  const FieldDefinition& field = *line.field;
  const std::string_view value = record.text(field);
  const std::string other = operand(line, named->comparison, fields, record);
  switch (named->comparison) {
    case Comparison::Equal: return equal(field, value, other);
    case Comparison::NotEqual: return !equal(field, value, other);
    case Comparison::Greater: return std::is_gt(order(field, value, other));
    case Comparison::Less: return std::is_lt(order(field, value, other));
    case Comparison::NotLess: return std::is_gteq(order(field, value, other));
    case Comparison::NotGreater: return std::is_lteq(order(field, value, other));
    case Comparison::Contains: return contains(field, value, other);
  }
  return false;
}

bool combine(bool left, std::string_view connector, bool right) {
  if (connector == "A") return left && right;
  if (connector == "O") return left || right;
  return connector == "X" ? left != right : left;
}

bool evaluate_pair(const Criterion& first, const Criterion& second, const FieldList& fields,
                   const RecordView& record) {
  const bool result = evaluate_criterion(first, fields, record);
  // A second line that is not connected must not be evaluated, since an empty one is false and
  // could spoil the pair.
  if (!second.connected()) return result;
  return combine(result, second.connector, evaluate_criterion(second, fields, record));
}

}  // namespace

const Operator* find_operator(std::string_view code) {
  const auto* found = std::find_if(kOperators.begin(), kOperators.end(),
                                   [&](const Operator& known) { return known.code == code; });
  return found == kOperators.end() ? nullptr : found;
}

int pairs_in_use(const CriteriaLines& criteria) {
  if (criteria.front().field == nullptr) return 0;
  int lines = 2;
  while (lines < std::ssize(criteria) && criteria.at(lines).connected()) lines += 2;
  return lines / 2;
}

bool line_in_use(const CriteriaLines& criteria, int line) {
  return line / 2 < pairs_in_use(criteria) && (line == 0 || criteria.at(line).connected());
}

const FieldDefinition* find_slot_by_name(std::string_view name, const FieldList& fields) {
  const std::string wanted = remove_blanks(name);
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const FieldDefinition& field) {
    return equal_ignoring_case(remove_blanks(field.name), wanted);
  });
  return found == fields.end() ? nullptr : &*found;
}

std::optional<std::string_view> name_in_braces(std::string_view constant) {
  const std::size_t opening = constant.find('{');
  if (opening == std::string_view::npos) return std::nullopt;
  constant.remove_prefix(opening + 1);
  // What stands before the opening brace is ignored, and without a closing one the rest is taken:
  // `{CITY` gives `CITY`. The result is a view into the caller's text.
  return constant.substr(0, constant.find('}'));
}

bool evaluate_criteria(const CriteriaLines& criteria, const FieldList& fields,
                       const RecordView& record) {
  const int lines = 2 * pairs_in_use(criteria);
  // With no criteria this stays true, and every record is selected.
  bool result = true;
  for (int line = 0; line < lines; line += 2) {
    const bool pair = evaluate_pair(criteria.at(line), criteria.at(line + 1), fields, record);
    // The connector of a pair's first line joins the pair to the result of all before it. Three
    // pairs joined by O and then A give (first or second) and third.
    result = line == 0 ? pair : combine(result, criteria.at(line).connector, pair);
  }
  return result;
}

}  // namespace transfer
