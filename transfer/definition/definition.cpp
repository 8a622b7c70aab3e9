/*
 * Turns the two stored parts of a database definition into structures and refuses values that are
 * out of bounds. `parse_definition` reads files and keys from tables at fixed places in the
 * summary, `parse_fields` reads field records one after another, and `fields_of_file` joins both
 * results to pick the usable fields of one file. Nothing is kept between calls, and the first bad
 * value rejects the whole input.
 */
#include "transfer/definition/definition.h"

#include <algorithm>

#include "runtime/database/descriptors.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"

namespace transfer {
namespace {

using namespace runtime;

// Where the summary's tables begin.
constexpr std::size_t kRecordSizes = 8;
// 16 names of 15 bytes each, a length byte and 14 characters, reach up to 280, where the next
// table begins.
constexpr std::size_t kFileNames = 40;
// Each table for keys has 16 cells for each of 16 files, 256 bytes in all; the one for uses ends
// at 1320, just before the summary's last byte.
constexpr std::size_t kKeyLengths = 280;
constexpr std::size_t kSegmentLengths = 536;
constexpr std::size_t kLinks = 792;
constexpr std::size_t kKeyTypes = 808;
constexpr std::size_t kKeyUses = 1064;

constexpr std::string_view kFieldKinds = "CNADM";
constexpr std::string_view kDatePicture = "##/##/##";

// Checks the name in the form in which it is used, after its drive is gone. An empty name passes,
// which lets a field without an index file through.
bool stays_in_directory(std::string_view name) {
  const std::string plain = plain_file_name(name);
  const auto is_unsafe = [](char letter) {
    return letter < ' ' || letter == '\\' || letter == '/' || letter == ':';
  };
  return std::none_of(plain.begin(), plain.end(), is_unsafe) && !plain.starts_with('.');
}

/// `summary` is complete, and `slot` counts from 0.
std::optional<FileDefinition> parse_file(std::string_view summary, std::size_t slot, int keys) {
  ByteReader name(summary, kFileNames + slot * (kLongestFileName + 1));
  FileDefinition file{
      .name = trim_right(name.counted_text(kLongestFileName + 1)),
      .record_size = ByteReader(summary, kRecordSizes + slot * 2).u16(),
      .link_back = summary[kLinks + slot],
  };
  if (!name.ok() || !stays_in_directory(file.name) || file.record_size > kLargestRecord) {
    return std::nullopt;
  }
  for (int key = 0; key < keys; ++key) {
    // The second key of the third file, slot 2 and key 1, is in cell 33.
    const std::size_t cell = slot * kMostKeys + key;
    if (summary[kKeyLengths + cell] > kMaxKeyLength) return std::nullopt;
    file.keys.at(key) = {.length = summary[kKeyLengths + cell],
                         .first_segment_length = summary[kSegmentLengths + cell],
                         .type = summary[kKeyTypes + cell],
                         .use = summary[kKeyUses + cell]};
  }
  return file;
}

FieldDefinition read_field_record(ByteReader& reader) {
  FieldDefinition field;
  field.file_number = reader.u8();
  field.name = trim_right(reader.counted_text(kLongestFieldName + 1));
  field.index_file = trim_right(reader.counted_text(kLongestFileName + 1));
  field.index_type = reader.character();
  field.index_number = reader.i16();
  field.key_segment = reader.i16();
  field.offset = reader.u16();
  field.width = reader.u16();
  field.kind = static_cast<FieldKind>(reader.character());
  field.picture = trim_right(reader.counted_text(kLongestPicture + 1));
  return field;
}

bool is_sound(const FieldDefinition& field) {
  return field.file_number <= kMostFiles && field.index_number <= kMostKeys &&
         kFieldKinds.find(static_cast<char>(field.kind)) != std::string_view::npos &&
         field.offset < kLargestRecord &&
         (field.kind == FieldKind::Memo || field.width <= kWidestField) &&
         stays_in_directory(field.index_file);
}

}  // namespace

std::optional<Definition> parse_definition(std::string_view bytes) {
  // `parse_file` indexes the tables directly, so the length has to be checked before.
  if (bytes.size() < kSummarySize) return std::nullopt;
  ByteReader reader(bytes);
  const int file_count = reader.u16();
  Definition definition;
  definition.most_keys = reader.u16();
  definition.largest_record = reader.u16();
  definition.longest_key = reader.u16();
  if (file_count > kMostFiles || definition.most_keys > kMostKeys) return std::nullopt;

  for (int slot = 0; slot < file_count; ++slot) {
    std::optional<FileDefinition> file = parse_file(bytes, slot, definition.most_keys);
    if (!file) return std::nullopt;
    definition.files.push_back(std::move(*file));
  }
  if (bytes[kSummarySize - 1] == form_mark(StringForm::ZeroTerminated)) {
    definition.form = StringForm::ZeroTerminated;
  }
  return definition;
}

std::optional<std::vector<FieldDefinition>> parse_fields(std::string_view bytes) {
  std::vector<FieldDefinition> fields;
  for (ByteReader reader(bytes); reader.remaining() > 0;) {
    fields.push_back(read_field_record(reader));
    if (!reader.ok() || !is_sound(fields.back())) return std::nullopt;
  }
  return fields;
}

std::optional<FileFields> fields_of_file(const Definition& definition, int file_number,
                                         const std::vector<FieldDefinition>& all_fields) {
  if (file_number < 1 || file_number > std::ssize(definition.files)) return std::nullopt;
  const std::size_t record_size = definition.files[file_number - 1].record_size;
  if (record_size < kMinRecordLength) return std::nullopt;

  const auto belongs = [=](const FieldDefinition& field) {
    return field.file_number == file_number;
  };
  FileFields found;
  // The fields of a file must stand together: the walk ends at the first field of another file, or
  // when 144 are taken.
  for (auto field = std::find_if(all_fields.begin(), all_fields.end(), belongs);
       field != all_fields.end() && belongs(*field) && found.fields.size() < kMostFields; ++field) {
    if (field->kind == FieldKind::Memo) {
      found.has_memo = true;
      continue;
    }
    // A field takes one byte more than its width. At offset 10 with width 20 it reaches byte 30,
    // so the record needs at least 31 bytes.
    if (field->offset < kRecordStatusSize || field->offset + field->width >= record_size) {
      return std::nullopt;
    }
    FieldDefinition& taken = found.fields.emplace_back(*field);
    // The picture may go on after these eight characters, so `##/##/####` makes a date too. Only
    // the copy changes.
    if (taken.kind == FieldKind::Text && taken.picture.starts_with(kDatePicture)) {
      taken.kind = FieldKind::Date;
    }
  }
  return found;
}

std::string plain_file_name(std::string_view name) {
  // Blanks go first, so that a drive is found even behind them: ` C:STOCK` gives `STOCK`.
  std::string plain = remove_blanks(name);
  if (plain.size() >= 2 && plain[1] == ':') plain.erase(0, 2);
  return plain;
}

}  // namespace transfer
