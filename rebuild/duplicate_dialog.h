#pragma once

#include <string_view>

#include "contacts/data/record.h"
#include "runtime/windows/window_manager.h"

namespace rebuild {

enum class Keep { Neither, Newer, Older, Both };

/// Two records that have the same key in an index that allows no duplicates.
struct DuplicatePair {
  std::string_view key;
  contacts::Record newer;
  contacts::Record older;
};

/// Sounds the error tone and names the index and the key, for as long as the window lives.
[[nodiscard]] runtime::OwnedWindow show_duplicate_alert(int index_number, std::string_view key);

/// Leaves the alert to be read for a few seconds, or until a key.
void pause_below_duplicate_alert();

/// The alert, until a key: the index has refused the key again after the older record gave it up.
void report_lasting_duplicate(int index_number, std::string_view key);

/// Shows the two records and asks which to keep.
Keep run_duplicate_dialog(const DuplicatePair& pair);

}  // namespace rebuild
