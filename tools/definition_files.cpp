/*
 * Lays out the two definition files as plain runs of bytes. The summary goes column by column: one
 * property for all file slots, then the next property. The field file goes row by row, with all
 * the properties of one field together. In both, the order of the write calls is the format, so
 * moving a line moves the data.
 */
#include "tools/definition_files.h"

#include "runtime/text/bytes.h"

namespace tools {
namespace {

using namespace transfer;

template <class Value>
void write_key_table(const std::vector<FileDefinition>& files, Value KeyDefinition::*column,
                     runtime::ByteWriter& out) {
  // One byte for each key, file by file. The member pointer selects the property, so one loop
  // serves both the lengths and the letters.
  for (const FileDefinition& file : files) {
    for (const KeyDefinition& key : file.keys) out.u8(key.*column);
  }
}

}  // namespace

std::string summary_file(const Definition& definition) {
  std::vector<FileDefinition> files = definition.files;
  // Fills the copy up to kMostFiles with default entries, so that each table has the same size
  // however many files there are. The count written below comes from the definition itself and
  // stays the real one.
  files.resize(kMostFiles);

  runtime::ByteWriter out;
  out.u16(definition.files.size()).u16(definition.most_keys);
  out.u16(definition.largest_record).u16(definition.longest_key);
  for (const FileDefinition& file : files) out.u16(file.record_size);
  for (const FileDefinition& file : files) out.counted_text(file.name, kLongestFileName + 1);
  write_key_table(files, &KeyDefinition::length, out);
  write_key_table(files, &KeyDefinition::first_segment_length, out);
  for (const FileDefinition& file : files) out.u8(file.link_back);
  write_key_table(files, &KeyDefinition::type, out);
  write_key_table(files, &KeyDefinition::use, out);
  out.u8(form_mark(definition.form));
  return out.written();
}

// Nothing but the records is written, neither a count nor a header, so an empty list gives an
// empty result.
std::string field_file(const std::vector<FieldDefinition>& fields) {
  runtime::ByteWriter out;
  for (const FieldDefinition& field : fields) {
    out.u8(field.file_number).counted_text(field.name, kLongestFieldName + 1);
    out.counted_text(field.index_file, kLongestFileName + 1).u8(field.index_type);
    out.u16(field.index_number).u16(field.key_segment);
    out.u16(field.offset).u16(field.width);
    out.u8(static_cast<char>(field.kind)).counted_text(field.picture, kLongestPicture + 1);
  }
  return out.written();
}

}  // namespace tools
