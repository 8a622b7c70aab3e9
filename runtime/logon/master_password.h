#pragma once

#include <string>
#include <string_view>

// The master operator's password lies, scrambled with `kMasterKey`, inside the program's own file.
// The build option TELVINOR_MASTER_PASSWORD sets it. Without one that operator cannot log on.

namespace runtime {

inline constexpr std::string_view kMasterOperator = "VIGIL   ";
inline constexpr int kMasterLevel = 9;

/// Scrambled; empty when there is none.
const std::string& master_password();

/// Takes a scrambled password. False when the program's file cannot be rewritten: the password
/// then holds only until the program ends.
bool store_master_password(std::string_view scrambled);

}  // namespace runtime
