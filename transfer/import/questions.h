#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "transfer/import/conversion.h"

// What an import asks on its way. An answer's value is the character that the user types for it.

namespace transfer {

enum class ExistingRecords : char { Rewrite = 'R', Append = 'A' };

/// Nothing after Esc.
std::optional<ExistingRecords> ask_about_existing_records();
std::optional<ForeignDates> ask_foreign_dates();

enum class MismatchAction : char { Continue = 'C', ZeroFromNowOn = 'Z', Abort = 'A' };

/// Esc aborts.
MismatchAction ask_about_mismatch(std::int32_t record_number, std::string_view field_name);

}  // namespace transfer
