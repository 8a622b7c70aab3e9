#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file.h"

// Who may log on. The password file is described in docs/formats/password-file.md.

namespace runtime {

inline constexpr std::size_t kOperatorRecordLength = 24;

struct OperatorRecord {
  bool live = false;
  std::string name;      ///< 8 characters
  std::string password;  ///< 8, scrambled with the level as the key
  int level = 0;
};

/// Takes a record in either of its two forms.
OperatorRecord unpack_operator_record(std::string_view record);

/// For reading only. The file is not open when it is missing or cannot be read.
platform::File open_password_file();

/// Whether the name and the password, of 8 characters each, are the master operator's or those of a
/// live record. If so, that operator and level become the current ones. Keys pressed during the
/// search are used up, and Esc stops it.
bool check_logon(std::string_view name, std::string_view password, platform::File& password_file);

}  // namespace runtime
