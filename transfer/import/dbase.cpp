/*
 * Reads a dBASE file from a Source: first the header with its field descriptors, then one record
 * per call. read_dbase_header has to come first, as it leaves the source at the first record and
 * supplies the record length that read_dbase_record steps by. Both report trouble in source.fault,
 * so a caller that gets no record must look there to tell the end of the file from a failure.
 */
#include "transfer/import/dbase.h"

#include "runtime/text/bytes.h"
#include "runtime/text/lines.h"

namespace transfer {
namespace {

using runtime::ByteReader;

constexpr std::size_t kPreambleSize = 32;
constexpr std::size_t kLengthsOffset = 8;

constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kLongestName = 10;
constexpr std::size_t kTypeOffset = 11;
constexpr std::size_t kFieldLengthOffset = 16;
constexpr char kEndOfDescriptors = '\x0D';
constexpr char kMemoType = 'M';

// The first character of a record tells whether it is live; a deleted one has an asterisk there
// and is passed over.
constexpr char kValidRecord = ' ';

/// False when there is no field, when the fields do not fit the record, and when the header ends
/// before the mark that ends the descriptors: its records would then begin inside them.
bool read_descriptors(std::string_view descriptors, DbaseHeader& header) {
  // Position 0 of a record holds its mark, so the first field starts at 1.
  constexpr int kFirstPosition = 1;
  int position = kFirstPosition;
  ByteReader rest(descriptors);
  const auto at_end_mark = [&] {
    return descriptors.substr(rest.offset()).starts_with(kEndOfDescriptors);
  };
  while (!at_end_mark() && rest.remaining() >= kDescriptorSize) {
    const std::string_view descriptor = rest.bytes(kDescriptorSize);
    const std::string_view name = ByteReader(descriptor).terminated_text(kLongestName);
    const char type = ByteReader(descriptor, kTypeOffset).character();
    const int length = ByteReader(descriptor, kFieldLengthOffset).u8();
    if (type != kMemoType && header.fields.size() < kMostDbaseFields) {
      header.fields.push_back({std::string(name), position, length});
    }
    // Fields left out of the list still take up room in the record. Lengths of 10 and 5 put the
    // fields at 1 and 11 and end at 16, so the record must have at least 16 characters.
    position += length;
  }
  return at_end_mark() && position > kFirstPosition &&
         static_cast<std::size_t>(position) <= header.record_length;
}

bool is_end_of_records(std::string_view ahead) {
  return ahead.empty() || ahead.front() == runtime::kEndOfFileMark;
}

SourceFault parse_header(Source& source, DbaseHeader& header) {
  // The preamble is only peeked at, because the header length counts it in and the take below
  // starts from the beginning.
  ByteReader lengths(peek(source, kPreambleSize), kLengthsOffset);
  const std::size_t header_length = lengths.u16();
  header.record_length = lengths.u16();

  const std::string_view bytes = take(source, header_length);
  if (header_length < kPreambleSize || bytes.size() < header_length) return SourceFault::BadHeader;
  if (!read_descriptors(bytes.substr(kPreambleSize), header)) return SourceFault::BadHeader;

  const std::string_view first = peek(source, header.record_length);
  // Less than one record may follow only when the file has no records at all.
  if (first.size() < header.record_length && !is_end_of_records(first)) {
    return SourceFault::BadHeader;
  }
  return header.record_length > kLongestForeignRecord ? SourceFault::RecordTooLong
                                                      : SourceFault::None;
}

}  // namespace

std::optional<DbaseHeader> read_dbase_header(Source& source) {
  DbaseHeader header;
  source.fault = parse_header(source, header);
  if (source.fault != SourceFault::None) return std::nullopt;
  return header;
}

std::optional<std::string_view> read_dbase_record(Source& source, const DbaseHeader& header) {
  // The header check ensures a record length of at least 2, so each pass moves on and a full
  // record has a first character.
  while (source.fault == SourceFault::None && !is_end_of_records(peek(source, 1))) {
    const std::string_view record = take(source, header.record_length);
    if (record.size() < header.record_length) {
      source.fault = SourceFault::RecordCutShort;
    } else if (record.front() == kValidRecord) {
      // The mark is still in front, in keeping with field positions that start at 1.
      return record;
    }
  }
  return std::nullopt;
}

}  // namespace transfer
