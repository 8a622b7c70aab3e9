#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "transfer/export/record.h"

// The conditions that a record must meet to be exported. The eight lines form four pairs and read
//
//     (((1 c2 2) c3 (3 c4 4)) c5 (5 c6 6)) c7 (7 c8 8)
//
// where cn is the connector of line n. A blank connector leaves out the second line of a pair; on
// the first line of a pair it ends the expression.

namespace transfer {

inline constexpr int kConstantLength = 40;

/// One line, its texts as they stand on the screen.
struct Criterion {
  std::string connector = " ";
  const FieldDefinition* field = nullptr;  ///< one of the file's fields, or none
  std::string comparison = "  ";
  std::string constant = std::string(kConstantLength, ' ');  ///< or another field: "{NAME}"

  bool connected() const { return connector != " "; }
};

using CriteriaLines = std::array<Criterion, 8>;

enum class Comparison { Equal, NotEqual, Greater, Less, NotLess, NotGreater, Contains };

struct Operator {
  std::string_view code;
  Comparison comparison;
  std::string_view words;
};

/// Null for any text but "EQ", "NE", "GT", "LT", "GE", "LE" and "CT".
const Operator* find_operator(std::string_view code);

/// How many pairs count, from the first: 0 to 4.
int pairs_in_use(const CriteriaLines& criteria);

/// Whether a line, counted from 0, has any say.
bool line_in_use(const CriteriaLines& criteria, int line);

/// The first field of this name, whatever its case and blanks; null when there is none.
const FieldDefinition* find_slot_by_name(std::string_view name, const FieldList& fields);

/// The text between a constant's braces; nothing when it has no opening brace.
std::optional<std::string_view> name_in_braces(std::string_view constant);

/// Whether the record meets the criteria, whose lines in use must have passed their checks.
bool evaluate_criteria(const CriteriaLines& criteria, const FieldList& fields,
                       const RecordView& record);

}  // namespace transfer
