/*
 * Fills a data set through the program's own tables, which are opened or made in the constructor
 * and closed in the destructor. The contact added last stays in memory with its place in its file,
 * and rows take their link number, names and counters from it, so a contact has to be added before
 * its rows. Defaults are set first and the caller's values over them, and add() turns a refused
 * record into a test failure.
 */
#include "tests/support/data_set_builder.h"

#include <gtest/gtest.h>

#include "runtime/memo/chain.h"
#include "runtime/text/strings.h"

namespace test {

using namespace contacts;

namespace {

void set_item_defaults(Record& item) {
  const ItemFields& fields = item_fields(item.file());
  item.set(fields.kind, kCall);
  item.set(fields.date, "01012000");
  item.set(fields.hour, " 9");
  item.set(fields.minute_tens, "0");
  item.set(fields.minute_units, "0");
  item.set(fields.am_pm, "am");
  item.set(fields.description, "Something");
  if (item.file() == FileId::Activities) item.set(kActivity.result, "Made");
}

void set_row_defaults(Record& row, const Record& contact) {
  const ListFields& fields = list_fields(row.file());
  row.set(fields.counter, "1");
  row.set(fields.name, contact.text(kContact.name));
  row.set(fields.company, contact.text(kContact.company));
  if (row.file() == FileId::Categories) {
    row.set(kCategory.last_name, contact.text(kContact.last_name));
  } else {
    set_item_defaults(row);
  }
}

}  // namespace

DataSetBuilder::DataSetBuilder(std::string_view directory) {
  for (const FileId file : kAllFiles) {
    Table& table = tables_.emplace(file, file).first->second;
    EXPECT_TRUE(table.open_or_create(directory)) << data_file_name(file);
  }
}

DataSetBuilder::~DataSetBuilder() {
  for (auto& [file, table] : tables_) table.close();
}

RecordNumber DataSetBuilder::contact(FieldValues values) {
  // The last contact is still in the buffer, so its number is read before the fields are cleared.
  // After a contact given number 7, the next one gets 8.
  const std::int64_t number = contact_.number(kContact.record_no) + 1;
  contact_.clear_fields();
  contact_.set_number(kContact.record_no, number);
  contact_.set(kContact.mark, kCheckMark);
  contact_.set(kContact.marital_status, "?");
  set_values(contact_, values);
  // This waits for the caller's values, since the name is built from them. With only the last name
  // "Lee" the joined text is " Lee", and the trim drops the space.
  if (contact_.is_blank(kContact.name)) {
    contact_.set(kContact.name, runtime::trim(contact_.trimmed(kContact.first_name) + ' ' +
                                              contact_.trimmed(kContact.last_name)));
  }
  contact_place_ = add(contact_);
  return contact_place_;
}

RecordNumber DataSetBuilder::row(FileId file, FieldValues values) {
  Record record(file);
  record.set(screen_fields(file).record_no, contact_.text(kContact.record_no));
  record.set(screen_fields(file).mark, kCheckMark);
  if (is_list(file)) set_row_defaults(record, contact_);
  set_values(record, values);
  // The contact counts what the row's counter says, not one a row: a row given counter 3 raises it
  // by 3. The buffer is changed and then rewritten in place, so the next row counts on from there.
  if (is_list(file)) {
    const ListFields& fields = list_fields(file);
    contact_.set_number(fields.contact_count,
                        contact_.number(fields.contact_count) + record.number(fields.counter));
    contact_.set(fields.contact_mark, kCheckMark);
    tables_.at(FileId::Contacts).rewrite(contact_place_, contact_);
  }
  return add(record);
}

RecordNumber DataSetBuilder::category(std::string_view name) {
  Record record(FileId::CategoryList);
  record.set(kCategoryList.category, name);
  return add(record);
}

void DataSetBuilder::set_values(Record& record, FieldValues values) {
  for (const auto& [field, text] : values) {
    // The text goes into the data file first, and the record keeps only what add_memo() returns.
    if (field.is_memo()) {
      record.set_memo(field, runtime::add_memo(tables_.at(record.file()).data_file(), text));
    } else if (field.type == FieldType::Number) {
      record.set_number(field, std::stoll(text));
    } else {
      record.set(field, text);
    }
  }
}

RecordNumber DataSetBuilder::add(const Record& record) {
  const Saved saved = tables_.at(record.file()).add(record);
  EXPECT_EQ(saved.outcome, SaveOutcome::Stored)
      << "a duplicate in " << data_file_name(record.file());
  return saved.number;
}

}  // namespace test
