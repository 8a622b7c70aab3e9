// make_contacts COUNT: makes a data set of invented contacts in the current directory. For sqlite3
// it writes the same rows as CONTACTS.CSV, and their table and indexes as TABLE.SQL and
// INDEXES.SQL.

#include <random>
#include <string>

#include "contacts/data/fields.h"
#include "contacts/data/table.h"
#include "platform/environment.h"
#include "platform/file.h"
#include "platform/program.h"
#include "runtime/database/engine.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"

namespace {

using namespace contacts;
using runtime::zero_padded;

struct Inventor {
  std::mt19937 random{1};

  int between(int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); }

  std::string word(int syllables) {
    constexpr std::string_view kConsonants = "bdfghklmnprstv";
    constexpr std::string_view kVowels = "aeiou";
    std::string text;
    for (int i = 0; i < syllables; ++i) {
      text += kConsonants[random() % kConsonants.size()];
      text += kVowels[random() % kVowels.size()];
    }
    text.front() = runtime::upper_case_char(text.front());
    return text;
  }

  std::string date() {
    std::string text = zero_padded(between(1, 12), 2);
    text += zero_padded(between(1, 28), 2);
    return text + std::to_string(between(1930, 1999));
  }
};

Record invent_contact(Inventor& invent, int number) {
  Record contact(FileId::Contacts);
  contact.set_number(kContact.record_no, number);
  contact.set(kContact.mark, kCheckMark);
  contact.set(kContact.marital_status, "Y");
  contact.set(kContact.company, invent.word(4) + " Trading");
  contact.set(kContact.first_name, invent.word(3));
  contact.set(kContact.last_name, invent.word(4));
  contact.set(kContact.name,
              contact.trimmed(kContact.first_name) + ' ' + contact.trimmed(kContact.last_name));
  contact.set(kContact.aka, invent.word(2));
  contact.set(kContact.title, invent.word(2) + " Manager");
  contact.set(kContact.phone1, std::to_string(invent.between(2'000'000, 9'999'999)));
  contact.set(kContact.address1, invent.word(3) + " Street");
  contact.set(kContact.city, invent.word(3));
  contact.set(kContact.state, invent.word(1));
  contact.set(kContact.zip_code, zero_padded(invent.between(0, 99'999), 5));
  contact.set(kContact.country, invent.word(1) + "land");
  contact.set(kContact.birthday, invent.date());
  contact.set(kContact.anniversary, invent.date());
  contact.set(kContact.spouses_name, invent.word(3));
  return contact;
}

/// What `spell` makes of each field that XFERO imports and exports, joined by commas.
template <class Spell>
std::string joined_fields(Spell spell) {
  std::string text;
  for (const Field& field : fields_of(FileId::Contacts)) {
    if (!field.is_memo()) text += (text.empty() ? "" : ",") + spell(field);
  }
  return text;
}

std::string table_statement() {
  const auto column = [](const Field& field) { return std::string(field.name) + " TEXT"; };
  return "CREATE TABLE contacts(" + joined_fields(column) + ");\n";
}

/// Over the bare columns: sqlite3 is spared the capitals and the cutting that our keys need.
std::string index_statements() {
  std::string text = "BEGIN;\n";
  for (const IndexDefinition& index : indexes_of(FileId::Contacts)) {
    std::string columns;
    for (const KeyPart& part : index.parts) {
      columns.append(columns.empty() ? "" : ",").append(part.field.name);
    }
    text += "CREATE INDEX k" + std::to_string(index.number) + " ON contacts(" + columns + ");\n";
  }
  return text + "COMMIT;\n";
}

void write_text(const std::string& name, std::string_view text) {
  const platform::Status written = platform::replace_file(name, text);
  if (!written) platform::fail_program("Cannot write " + name + ": " + written.reason());
}

void make_data_file(FileId file, int count, std::string& rows) {
  Table table(file);
  if (!table.open_or_create("")) platform::fail_program("Cannot create " + data_file_name(file));
  Inventor invent;
  for (int number = 1; number <= count; ++number) {
    const Record contact = invent_contact(invent, number);
    table.add(contact);
    rows += joined_fields([&](const Field& field) { return '"' + contact.trimmed(field) + '"'; });
    rows += "\r\n";
  }
  table.close();
}

void make_contacts() {
  runtime::init_isam_engine();
  platform::set_file_buffer_size(std::size_t{16} << 20);
  const int count = runtime::leading_integer(platform::arguments().at(1));
  std::string rows;
  make_data_file(FileId::Contacts, count, rows);
  for (const FileId file : kLinkedFiles) make_data_file(file, 0, rows);
  write_text("CONTACTS.CSV", rows);
  write_text("TABLE.SQL", table_statement());
  write_text("INDEXES.SQL", index_statements());
}

}  // namespace

int main(int argc, char** argv) { return platform::run_main(argc, argv, make_contacts); }
