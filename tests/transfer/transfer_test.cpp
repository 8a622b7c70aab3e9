/*
 * Builds small data sets for the import and export tests and reads their records back. `define`
 * and `define_contacts` write the definition files and return a hand-over, which `add_rows` and
 * `stored_rows` then use to find the data file and its fields. Selecting also sets the engine's
 * key form, a global state, so the data set selected last decides it.
 */
#include "tests/transfer/transfer_test.h"

#include "platform/file.h"
#include "runtime/database/database.h"
#include "runtime/fields/picture.h"
#include "runtime/text/strings.h"
#include "tools/definition_files.h"
#include "transfer/export/export.h"
#include "transfer/import/import.h"
#include "transfer/shell/record_fields.h"
#include "transfer/shell/shared_screens.h"
#include "utility_runtime/start_up.h"

namespace test {
namespace {

using namespace runtime;
using namespace transfer;

// Parses the definition back from disk, so the file must exist and be valid. The engine's key form
// has to match the definition before an index is used. File numbers start at 1.
HandOver select(const std::string& name, int file_number) {
  const Definition definition = parse_definition(*platform::read_file(name + ".DD1")).value();
  engine().key_form =
      definition.form == StringForm::Counted ? KeyForm::Counted : KeyForm::ZeroTerminated;
  return {"C:\\", name, definition, file_number};
}

std::size_t width_of(const FieldDefinition& field) {
  if (field.kind == FieldKind::Memo) return 4;
  return picture_field_length(field.picture,
                              field.is_number() ? FieldType::Number : FieldType::Text);
}

void open_selected(const HandOver& hand_over, DataFile& file) {
  EXPECT_TRUE(open_data_file_retry(file, hand_over.data_file_path(), hand_over.file().record_size));
}

}  // namespace

void write_field(std::span<char> record, const FieldDefinition& field, runtime::StringForm form,
                 std::string_view text) {
  // The text is fitted to the exact size of the field's room, so the copy neither runs into the
  // next field nor leaves old bytes behind.
  const std::span<char> room = open_field(record, field, form);
  runtime::fit_to_width(text, static_cast<int>(room.size())).copy(room.data(), room.size());
}

TransferTest::TransferTest() {
  // The library has to run before the windows can be built.
  utility_runtime::start_utility_library();
  build_all_windows({shared_windows(), import_windows(), export_windows()});
}

HandOver TransferTest::define(std::vector<FieldDefinition> fields, StringForm form) {
  FileDefinition file{.name = "DEMO.DAT", .record_size = kRecordStatusSize};
  // Fields are changed in place because the field file written below needs their offsets and
  // widths. Each takes its width and one byte more: after a status of S bytes, widths 8 and 4 give
  // offsets S and S + 9 and a size of S + 14.
  for (FieldDefinition& field : fields) {
    field.offset = file.record_size;
    field.width = width_of(field);
    file.record_size += field.width + 1;
    if (field.index_number < 1) continue;
    field.index_file = "DEMO.K" + std::to_string(field.index_number);
    file.keys.at(field.index_number - 1) = {.length = static_cast<int>(field.width), .type = 'D'};
  }
  // Padding to the minimum comes after the last field, so no offset moves.
  file.record_size = std::max(file.record_size, kMinRecordLength);

  const Definition definition{.files = {file}, .most_keys = kMostKeys, .form = form};
  EXPECT_TRUE(platform::replace_file("DEMO.DD1", tools::summary_file(definition)));
  EXPECT_TRUE(platform::replace_file("DEMO.DD2", tools::field_file(fields)));
  // The new file is closed again, since `add_rows` and `stored_rows` open it themselves.
  DataFile data;
  EXPECT_TRUE(create_data_file_retry(data, file.name, file.record_size));
  close_data_file_retry(data);
  return select("DEMO", 1);
}

HandOver TransferTest::define_contacts(int file_number) {
  scratch.deliver({"starter/VQ.DD1", "starter/VQ.DD2"});
  return select("VQ", file_number);
}

void TransferTest::add_rows(const HandOver& hand_over, const std::vector<Row>& rows) {
  const std::vector<FieldDefinition> fields = read_file_fields(hand_over).value().fields;
  DataFile file;
  open_selected(hand_over, file);
  for (const Row& row : rows) {
    // Bytes that no field covers, the status among them, stay zero. The length is known only once
    // the file is open.
    std::string record(file.record_length, '\0');
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // `at` throws if a row has fewer texts than there are fields.
      write_field(record, fields[i], hand_over.definition.form, row.at(i));
    }
    add_record_retry(file, record);
  }
  close_data_file_retry(file);
}

std::vector<Row> TransferTest::stored_rows(const HandOver& hand_over) {
  const std::vector<FieldDefinition> fields = read_file_fields(hand_over).value().fields;
  DataFile file;
  open_selected(hand_over, file);
  std::vector<Row> rows;
  std::string record(file.record_length, '\0');
  // Record 0 holds no data but is counted: with a `record_count` of 4 the loop reads 1, 2 and 3.
  for (RecordNumber number = 1; number < file.record_count; ++number) {
    read_record_retry(file, number, record);
    if (record_status(record) != kLiveRecord) continue;
    Row& row = rows.emplace_back();
    for (const FieldDefinition& field : fields) {
      row.push_back(trim_right(read_field(record, field, hand_over.definition.form)));
    }
  }
  close_data_file_retry(file);
  return rows;
}

}  // namespace test
