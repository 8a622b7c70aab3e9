/*
 * Reads the field definitions that belong to the selection, and the record size that a data file
 * states of itself. Trouble with the field file is shown here in an error box, so a caller that
 * gets nothing has only to stop. The two record-size functions show no message and leave that to
 * their caller.
 */
#include "transfer/shell/hand_over.h"

#include <array>

#include "platform/file.h"
#include "runtime/database/descriptors.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"
#include "transfer/shell/messages.h"

namespace transfer {
namespace {

constexpr std::size_t kStoredRecordSize = 16;  ///< its offset in the STATUS record

std::string field_file_name(const HandOver& hand_over) {
  return hand_over.definition_name + std::string(kFieldsExtension);
}

}  // namespace

std::optional<std::vector<FieldDefinition>> read_all_fields(const HandOver& hand_over,
                                                            int name_width) {
  const std::string name = field_file_name(hand_over);
  const platform::Result<std::string> bytes = platform::read_file(hand_over.path + name);
  if (is_missing(bytes.status())) {
    runtime::show_error_box(runtime::pad_to_width(hand_over.definition_name, name_width) +
                            ".DD2 Does not exist - Press any key to Continue");
    return std::nullopt;
  }
  // A file that cannot be read and one that cannot be parsed both end as nothing. The status
  // passed below tells them apart: a failure gives its reason, a success makes the box say that
  // the file is damaged.
  std::optional<std::vector<FieldDefinition>> fields = bytes ? parse_fields(*bytes) : std::nullopt;
  if (!fields) report_bad_file(name, bytes.status());
  return fields;
}

std::optional<FileFields> read_file_fields(const HandOver& hand_over) {
  const std::optional<std::vector<FieldDefinition>> all = read_all_fields(hand_over);
  if (!all) return std::nullopt;
  std::optional<FileFields> own = fields_of_file(hand_over.definition, hand_over.file_number, *all);
  if (!own) report_bad_file(field_file_name(hand_over));
  return own;
}

platform::Result<std::size_t> stored_record_size(std::string_view path) {
  // Denies other programs nothing, so a look at the size does not lock them out of the file.
  platform::Result<platform::File> file =
      platform::File::open(path, platform::Access::Read, platform::Sharing::DenyNone);
  if (!file) return file.status();

  std::array<char, runtime::kMinRecordLength> status{};
  const platform::Result<std::size_t> count = file->read(status);
  if (!count) return count;
  // The reader gets only the bytes that were read. The size takes bytes 16 to 19, so a file
  // shorter than 20 bytes gives 0.
  return std::size_t{runtime::ByteReader({status.data(), *count}, kStoredRecordSize).u32()};
}

bool data_file_matches(std::string_view path, std::size_t record_size) {
  const platform::Result<std::size_t> stored = stored_record_size(path);
  // A stored size of 0 matches nothing, not even a record_size of 0. Of the failures only "in use"
  // passes; a missing file does not match.
  return stored ? *stored != 0 && *stored == record_size : stored.status().in_use;
}

}  // namespace transfer
