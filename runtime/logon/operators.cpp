/*
 * Checks a name and password against the master operator, then against the password file record by
 * record. `read_operator` fetches a record, `unpack_operator_record` brings its two forms to one,
 * and `log_on` stores the matching operator and level in the global space.
 */
#include "runtime/logon/operators.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "runtime/database/descriptors.h"
#include "runtime/input/keyboard.h"
#include "runtime/logon/master_password.h"
#include "runtime/logon/scramble.h"
#include "runtime/system/global_space.h"
#include "runtime/system/own_program.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

/// Nothing at the end of the file, or when it cannot be read.
std::optional<OperatorRecord> read_operator(platform::File& file, std::int64_t number) {
  std::string record(kOperatorRecordLength, '\0');
  // Record 1 starts at byte 24. The search begins there, so the first 24 bytes are never taken for
  // an operator.
  const auto count = file.read_at(number * std::ssize(record), record);
  if (!count || *count < record.size()) return std::nullopt;
  return unpack_operator_record(record);
}

void log_on(std::string_view name, int level) {
  set_global_text(GlobalText::OperatorName, name);
  set_access_level(level);
}

}  // namespace

OperatorRecord unpack_operator_record(std::string_view record) {
  // The byte after the status is either the name's first letter or its length.
  const char first = ByteReader(record, kRecordStatusSize).character();
  // A length such as 8 lies below the blank, a letter does not. Bytes from 0x80 up count as
  // lengths whether `char` is signed or not: they are negative or above 0x7F.
  const bool counted = first < ' ' || first > '\x7F';

  ByteReader reader(record);
  const auto text = [&](std::size_t length) {
    // Both forms take one byte more than the text: a length in front, which is skipped, or a byte
    // behind, which is dropped. With the status, 4 + 9 + 9 + 2 bytes make up the 24.
    const std::string_view field = reader.bytes(length + 1);
    return std::string(field.substr(counted && !field.empty() ? 1 : 0, length));
  };
  OperatorRecord unpacked;
  unpacked.live = reader.i32() == kLiveRecord;
  unpacked.name = text(kPasswordLength);
  unpacked.password = text(kPasswordLength);
  const char digit = text(1)[0];
  unpacked.level = is_digit(digit) ? digit - '0' : 0;
  return unpacked;
}

platform::File open_password_file() {
  const std::string path = remove_blanks(find_own_program_name().directory +
                                         global_text(GlobalText::PasswordFileName) + ".PWD");
  auto file = platform::File::open(path, platform::Access::Read, platform::Sharing::DenyNone);
  return file ? std::move(*file) : platform::File();
}

bool check_logon(std::string_view name, std::string_view password, platform::File& password_file) {
  // Tried before the file, so this logon does not depend on it. If it fails, the records are still
  // searched.
  if (name == kMasterOperator && !master_password().empty() &&
      password_matches(password, master_password(), kMasterKey)) {
    log_on(kMasterOperator, kMasterLevel);
    return true;
  }
  for (std::int64_t number = 1; const auto record = read_operator(password_file, number);
       ++number) {
    // `key_waiting` keeps `read_key` from blocking the search. Esc takes effect only after the
    // current record has been compared, so a match there still counts.
    const bool stopped = key_waiting() && read_key() == Key::Esc;
    if (record->live && record->name == name &&
        password_matches(password, record->password, static_cast<std::uint8_t>(record->level))) {
      log_on(record->name, record->level);
      return true;
    }
    if (stopped) break;
  }
  return false;
}

}  // namespace runtime
