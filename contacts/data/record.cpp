/*
 * Keeps a record as one string of exactly the file's record length and reads or changes fields in
 * place at their laid-out offsets. Access to a field goes through text_offset or memo_offset,
 * which first check that it belongs to this file and is of the right kind. Numbers are stored as
 * text, memos as the number of a block.
 */
#include "contacts/data/record.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/text/bytes.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace contacts {

Record::Record(FileId file) : file_(file) { clear_fields(); }

std::string Record::text(const Field& field) const {
  return runtime::fit_to_width(stored(field), static_cast<int>(field.width));
}

std::string Record::trimmed(const Field& field) const { return runtime::trim_right(stored(field)); }

bool Record::is_blank(const Field& field) const { return runtime::is_blank_text(stored(field)); }

std::string_view Record::stored(const Field& field) const {
  const std::string_view whole = bytes().substr(text_offset(field), field.width);
  // Without an early zero, find gives npos and the whole width remains.
  return whole.substr(0, whole.find('\0'));
}

void Record::set(const Field& field, std::string_view text) {
  // What follows a zero in the text is dropped: it would be written but never read back.
  const std::string fitted =
      runtime::fit_to_width(text.substr(0, text.find('\0')), static_cast<int>(field.width));
  // The width plus the closing zero is exactly the field's size, so the later fields stay where
  // they are.
  bytes_.replace(text_offset(field), field.size(), fitted + '\0');
}

std::int64_t Record::number(const Field& field) const {
  constexpr double kLargest = 1e18;
  // Converting a double beyond the range of the integer is undefined. Twenty nines, which MREC has
  // room for, come back as 1e18.
  return static_cast<std::int64_t>(
      std::clamp(runtime::text_to_real(stored(field)), -kLargest, kLargest));
}

void Record::set_number(const Field& field, std::int64_t number) {
  set(field, runtime::pad_to_width(std::to_string(number), static_cast<int>(field.width),
                                   runtime::Justify::Right));
}

RecordNumber Record::memo(const Field& field) const {
  return runtime::ByteReader(bytes_, memo_offset(field)).i32();
}

void Record::set_memo(const Field& field, RecordNumber first_block) {
  runtime::store_i32(bytes_, memo_offset(field), first_block);
}

void Record::clear_fields() {
  // The zero bytes serve as empty memo links and as the end of each text; the blanks below leave
  // them alone.
  bytes_.assign(record_length(file_), '\0');
  for (const Field& field : fields_of(file_)) {
    if (field.is_memo()) continue;
    std::fill_n(&bytes_[field.offset], field.width, ' ');
    // Zero is right-justified, as set_number would write it.
    if (field.type == FieldType::Number) bytes_[field.offset + field.width - 1] = '0';
  }
}

void Record::clear_memo_refs() {
  for (const Field& field : fields_of(file_)) {
    if (field.is_memo()) set_memo(field, 0);
  }
}

std::int32_t Record::status() const { return runtime::ByteReader(bytes_).i32(); }

std::size_t Record::text_offset(const Field& field) const {
  // Another file's field may have an offset that fits here too, so the file is checked and not
  // just the range.
  if (field.file != file_ || field.is_memo()) {
    throw std::logic_error(std::string(field.name) + " is no text of " + data_file_name(file_));
  }
  return field.offset;
}

std::size_t Record::memo_offset(const Field& field) const {
  if (field.file != file_ || !field.is_memo()) {
    throw std::logic_error(std::string(field.name) + " is no memo of " + data_file_name(file_));
  }
  return field.offset;
}

}  // namespace contacts
