#pragma once

#include <optional>

namespace transfer {

/// Offers those data files of the selected definition that exist with the right record size. Gives
/// the chosen one's number, 0 when there is none to choose, or nothing after Esc or Alt-X.
std::optional<int> pick_available_file();

}  // namespace transfer
