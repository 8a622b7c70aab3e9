#pragma once

#include <string_view>

#include "transfer/export/criteria.h"

// Each check gives the message for what is wrong with one item of a line, or an empty text.

namespace transfer {

inline constexpr std::string_view kNoFieldsSelected = "No fields selected - please re-select";

std::string_view check_connector(const Criterion& line);
std::string_view check_comparison(const Criterion& line);

/// A date that passes is rewritten in its display form, with a four-digit year.
std::string_view check_constant(Criterion& line, const FieldList& fields);

}  // namespace transfer
