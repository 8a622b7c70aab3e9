/*
 * Keeps fixed-length records in a file whose record 0, the STATUS record, heads a chain of deleted
 * records linked through their first four bytes. Opening or creating a file fills `status` and
 * `record_count`, and adding and deleting records changes them in memory. The STATUS record
 * follows when the file is flushed or closed, and in shared mode after each add or delete, because
 * there refresh_header replaces the numbers in memory with the file's.
 */
#include "runtime/database/data_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "platform/directory.h"
#include "runtime/database/file_handle.h"
#include "runtime/database/io_error.h"
#include "runtime/text/bytes.h"

namespace runtime {
namespace {

/// The numbers of the STATUS record, in the file's order.
constexpr std::array kStatusFields{
    &StatusRecord::first_free,         &StatusRecord::deleted_count, &StatusRecord::root_page,
    &StatusRecord::saved_record_count, &StatusRecord::record_length,
};

/// STATUS records and free records pass through this, so that no call allocates.
struct HeaderBuffer {
  std::array<char, kLongestRecord> bytes;
};

/// The part of a buffer that holds one record of the file.
template <class Byte>
std::span<Byte> one_record(const DataFile& file, std::span<Byte> buffer) {
  // A longer buffer is fine, as only its first `record_length` bytes take part.
  if (buffer.size() < file.record_length) {
    throw std::length_error("the buffer is too short for a record of " + file.name);
  }
  return buffer.first(file.record_length);
}

// The program has one such buffer, so what it holds lasts only until the next call that reads or
// stores a STATUS or free record.
std::span<char> header_buffer(const DataFile& file) {
  return one_record(file, std::span<char>(platform::program_state<HeaderBuffer>().bytes));
}

std::span<char> zeroed_header_buffer(const DataFile& file) {
  const std::span<char> buffer = header_buffer(file);
  std::fill(buffer.begin(), buffer.end(), '\0');
  return buffer;
}

void store_status(DataFile& file) {
  const std::span<char> buffer = zeroed_header_buffer(file);
  // Field i lies at byte 4 * i, so `first_free` is at 0 and `record_length` at 16. The five fill
  // 20 bytes, which is kMinRecordLength.
  for (std::size_t i = 0; i < kStatusFields.size(); ++i) {
    store_i32(buffer, i * sizeof(std::int32_t), file.status.*kStatusFields[i]);
  }
  write_record(file, kStatusRecord, buffer);
  // Reached only when the write did not throw. After a failure the two still differ, and the next
  // write_header tries again.
  file.stored_status = file.status;
}

void check_record_length(const DataFile& file) {
  if (file.record_length > engine().profile.max_record_length) {
    report_io_error(file, kStatusRecord, IoResult::RecordTooLong);
  }
  if (file.record_length < kMinRecordLength) {
    report_io_error(file, kStatusRecord, IoResult::RecordTooShort);
  }
}

// `record_count` includes record 0: with a count of 5, the numbers 1 to 4 pass. 0 and
// kEndOfFreeChain do not.
bool is_record(const DataFile& file, RecordNumber number) {
  return number > kStatusRecord && number < file.record_count;
}

/// False when the chain is empty, and when its head is no free record: a program that stopped
/// without closing the file leaves a STATUS record that is out of date.
bool pop_free_chain(DataFile& file) {
  const RecordNumber head = file.status.first_free;
  if (!is_record(file, head)) return false;
  const RecordNumber next = read_record_status(file, head);
  // The status of a live record is 0 and that of a memo record -2, so neither passes as a link. A
  // record that leads to itself would be handed out again and again.
  if (next == head || (next != kEndOfFreeChain && !is_record(file, next))) return false;
  file.status.first_free = next;
  // With head 7, whose status is 3, and a count of 2, the head becomes 3 and the count 1. At the
  // end of the chain the count becomes 0 even if it had drifted.
  const bool emptied = next == kEndOfFreeChain || file.status.deleted_count <= 0;
  file.status.deleted_count = emptied ? 0 : file.status.deleted_count - 1;
  return true;
}

}  // namespace

std::int32_t record_status(std::span<const char> record) {
  return ByteReader(std::string_view(record.data(), record.size())).i32();
}

void set_record_status(std::span<char> record, std::int32_t status) {
  store_i32(record, 0, status);
}

bool try_read_record(DataFile& file, RecordNumber number, std::span<char> record) {
  return dos_read(file, number, 0, one_record(file, record)) == file.record_length;
}

void read_record(DataFile& file, RecordNumber number, std::span<char> record) {
  if (!try_read_record(file, number, record)) {
    report_io_error(file, number, IoResult::ReadError, "the file ends before this record does");
  }
}

std::int32_t read_record_status(DataFile& file, RecordNumber number) {
  const std::span<char> buffer = header_buffer(file);
  read_record(file, number, buffer);
  return record_status(buffer);
}

void read_record_around_lock(DataFile& file, RecordNumber number, std::span<char> record) {
  set_record_status(record, kLockedRecord);
  const std::span<char> body = one_record(file, record).subspan(kRecordStatusSize);
  // dos_read gives the number of bytes it got. With records of 100 bytes the body is 96; if 60
  // arrive, the last 36 are zeroed.
  const std::span<char> lacking = body.subspan(dos_read(file, number, kRecordStatusSize, body));
  std::fill(lacking.begin(), lacking.end(), '\0');
  engine().read_around_lock = true;
}

void write_record(DataFile& file, RecordNumber number, std::span<const char> record) {
  dos_write(file, number, one_record(file, record));
}

void init_header(DataFile& file) {
  file.status = {.record_length = static_cast<std::int32_t>(file.record_length)};
  // Record 0 is the only one yet, so the first record added gets number 1.
  file.record_count = 1;
  try {
    store_status(file);
    write_out_handle(file);
  } catch (const IoError&) {
    static_cast<void>(platform::remove_file(file.name));
    throw;
  }
}

void read_status(DataFile& file) {
  const std::span<char> buffer = header_buffer(file);
  read_record(file, kStatusRecord, buffer);
  ByteReader reader(std::string_view(buffer.data(), buffer.size()));
  for (const auto field : kStatusFields) file.status.*field = reader.i32();
  file.stored_status = file.status;
}

void read_header(DataFile& file) {
  read_status(file);
  // The count comes from the file's size, not from `saved_record_count`: 1050 bytes in records of
  // 100 make 10, and the incomplete last one is left out. The cap leaves room for
  // new_record_number to add one without overflow.
  file.record_count = static_cast<RecordNumber>(
      std::min<std::int64_t>(dos_file_size(file) / static_cast<std::int64_t>(file.record_length),
                             std::numeric_limits<RecordNumber>::max() - 1));
}

void load_header(DataFile& file, IoResult mismatch) {
  // In fix mode a file too short for its STATUS record counts as holding record 0 alone, and
  // `status` stays as it was.
  if (engine().fix_mode && !try_read_record(file, kStatusRecord, header_buffer(file))) {
    file.record_count = 1;
    return;
  }
  read_header(file);
  // Only the low 16 bits of the stored length are compared, so 65636 would match a length of 100.
  const auto stored_length = static_cast<std::uint16_t>(file.status.record_length);
  if (stored_length != file.record_length && !engine().fix_mode) {
    report_io_error(file, kStatusRecord, mismatch);
  }
}

void write_header(DataFile& file) {
  // Set before the comparison, so that growth of the file is enough to have the STATUS record
  // written.
  file.status.saved_record_count = file.record_count;
  file.status.record_length = static_cast<std::int32_t>(file.record_length);
  if (file.status != file.stored_status) store_status(file);
}

void refresh_header(DataFile& file) {
  if (engine().shared_mode) read_header(file);
}

platform::Status create_data_file(DataFile& file, std::string_view name, std::size_t record_length,
                                  Existing existing) {
  engine().result = IoResult::None;
  const platform::Status created = dos_create(file, name, record_length, existing);
  if (!created) return created;
  check_record_length(file);
  init_header(file);
  return created;
}

platform::Status open_data_file(DataFile& file, std::string_view name, std::size_t record_length) {
  const platform::Status opened = dos_open(file, name, record_length);
  if (!opened) return opened;
  // Must come before load_header, which divides the file's size by this length.
  check_record_length(file);
  load_header(file, IoResult::RecordLengthDiffers);
  return opened;
}

void flush_data_file(DataFile& file) {
  if (!file.is_open()) return;
  refresh_header(file);
  write_header(file);
  commit_handle(file);
}

void close_data_file(DataFile& file) {
  if (!file.is_open()) return;
  refresh_header(file);
  write_header(file);
  dos_close(file);
}

void erase_data_file(DataFile& file) {
  if (!file.is_open()) return;
  close_data_file(file);
  static_cast<void>(platform::remove_file(file.name));
}

RecordNumber new_record_number(DataFile& file) {
  // Kept here because pop_free_chain moves `first_free` on to the next free record.
  const RecordNumber head = file.status.first_free;
  if (pop_free_chain(file)) return head;
  // The chain is empty or cannot be followed, so it is dropped and the file grows. With a count of
  // 5 the new record is number 5 and the count becomes 6.
  file.status.first_free = kEndOfFreeChain;
  file.status.deleted_count = 0;
  return file.record_count++;
}

void release_record(DataFile& file, RecordNumber number) {
  // A head that is out of date must not make the record look live, or lead to itself.
  if (file.status.first_free == number || !is_record(file, file.status.first_free)) {
    file.status.first_free = kEndOfFreeChain;
    file.status.deleted_count = 0;
  }
  const std::span<char> buffer = zeroed_header_buffer(file);
  // The old head becomes this record's link, then the record becomes the head. Releasing 7 when
  // the head is 3 stores 3 in record 7 and leaves 7 as the head, so the last one released is
  // reused first.
  set_record_status(buffer, file.status.first_free);
  write_record(file, number, buffer);
  file.status.first_free = number;
  file.status.deleted_count = std::clamp(file.status.deleted_count, 0, file.record_count - 1) + 1;
}

RecordNumber add_record(DataFile& file, std::span<const char> record) {
  refresh_header(file);
  const RecordNumber number = new_record_number(file);
  write_record(file, number, record);
  // Without this the next refresh_header would bring back the old chain, and the record just
  // filled could be handed out again.
  if (engine().shared_mode) write_header(file);
  return number;
}

void delete_record(DataFile& file, RecordNumber number) {
  refresh_header(file);
  const std::int32_t status = read_record_status(file, number);
  // A positive status or kEndOfFreeChain means that the record is on the chain already, and
  // releasing it twice would link it in twice. Live and memo records go on.
  if (status == kEndOfFreeChain || status > 0) return;
  release_record(file, number);
  if (engine().shared_mode) write_header(file);
}

RecordNumber file_slot_count(DataFile& file) {
  refresh_header(file);
  return file.record_count;
}

RecordNumber used_record_count(DataFile& file) {
  // file_slot_count comes first, as it may refresh `deleted_count`. Ten slots with 3 deleted give
  // 9 - 3 = 6. The clamp keeps a count that is out of date from making the result negative.
  const RecordNumber records = std::max(file_slot_count(file) - 1, 0);
  return records - std::clamp(file.status.deleted_count, 0, records);
}

}  // namespace runtime
