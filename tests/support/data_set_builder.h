#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "contacts/data/fields.h"
#include "contacts/data/table.h"

namespace test {

/// A field and its text, which may be a memo's: `{kContact.city, "Oslo"}`.
struct FieldValue {
  contacts::Field field;
  std::string text;
};
using FieldValues = std::initializer_list<FieldValue>;

/// Makes a sound data set in a directory that exists. The files are closed when it
/// goes. Texts that are not given get the values that TELVINOR would give them.
///
///     {
///       DataSetBuilder data;
///       data.contact({{kContact.last_name, "Lee"}, {kContact.notes, "Met at the fair"}});
///       data.row(FileId::Schedule, {{kSchedule.date, "03011995"}, {kSchedule.kind, "ToDo:"}});
///     }
class DataSetBuilder {
 public:
  /// `directory` is empty or a DOS path that ends in a backslash.
  explicit DataSetBuilder(std::string_view directory = "");
  ~DataSetBuilder();
  DataSetBuilder(const DataSetBuilder&) = delete;
  DataSetBuilder& operator=(const DataSetBuilder&) = delete;

  /// Contacts are numbered from 1 unless given a number. Each call gives the new record's place in
  /// its file, and fails the test when an index refuses it.
  contacts::RecordNumber contact(FieldValues values);

  /// A record of a linked file, for the contact last added.
  contacts::RecordNumber row(contacts::FileId file, FieldValues values);

  /// An entry of the category list.
  contacts::RecordNumber category(std::string_view name);

 private:
  void set_values(contacts::Record& record, FieldValues values);
  contacts::RecordNumber add(const contacts::Record& record);

  std::map<contacts::FileId, contacts::Table> tables_;
  contacts::Record contact_{contacts::FileId::Contacts};
  contacts::RecordNumber contact_place_ = 0;
};

}  // namespace test
