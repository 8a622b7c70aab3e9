// make_contacts COUNT [NOTES [EVERY]]: makes a data set of invented contacts in the current
// directory, each with a notes memo of NOTES characters (none by default); with EVERY, every
// EVERY-th contact has a row on each of the other screens. For sqlite3 it writes the same contacts
// as CONTACTS.CSV, and their table and indexes as TABLE.SQL and INDEXES.SQL.
//
// The indexes come out as TELVINOR's additions would leave them, since each gets its keys in the
// order of the records; but side by side, as KVFIX builds them.

#include <algorithm>
#include <atomic>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "contacts/data/fields.h"
#include "contacts/data/keys.h"
#include "contacts/data/table.h"
#include "platform/environment.h"
#include "platform/file.h"
#include "platform/program.h"
#include "runtime/database/database.h"
#include "runtime/database/engine.h"
#include "runtime/database/index_buffer.h"
#include "runtime/database/page_cache.h"
#include "runtime/memo/chain.h"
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

/// A contact's row on another screen, as TELVINOR's forms would fill it in.
Record invent_row(Inventor& invent, FileId file, Record& contact, runtime::DataFile& data) {
  Record row(file);
  row.set(screen_fields(file).record_no, contact.text(kContact.record_no));
  row.set(screen_fields(file).mark, kCheckMark);
  if (is_list(file)) {
    const ListFields& fields = list_fields(file);
    row.set_number(fields.counter, 1);
    row.set(fields.name, contact.text(kContact.name));
    row.set(fields.company, contact.text(kContact.company));
    contact.set_number(fields.contact_count, 1);
    contact.set(fields.contact_mark, kCheckMark);
  }
  switch (file) {
    case FileId::Details:
      row.set(kDetails.address_kind, "H");
      row.set(kDetails.city, invent.word(3));
      row.set(kDetails.referral, invent.word(2));
      break;
    case FileId::Categories:
      row.set(kCategory.category, "Supplier");
      row.set(kCategory.last_name, contact.text(kContact.last_name));
      break;
    case FileId::NotePage5:
    case FileId::NotePage6:
      row.set(note_page_fields(file).concerning, invent.word(2));
      row.set_memo(note_page_fields(file).notes, runtime::add_memo(data, invent.word(12)));
      break;
    default: {
      const ItemFields& item = item_fields(file);
      row.set(item.kind, file == FileId::Schedule ? kCall : kMeeting);
      row.set(item.date, invent.date());
      row.set_number(item.hour, invent.between(1, 12));
      row.set(item.minute_tens, std::to_string(invent.between(0, 5)));
      row.set(item.minute_units, "0");
      row.set(item.am_pm, "am");
      row.set(item.description, invent.word(4));
      if (file == FileId::Activities) row.set(kActivity.result, "Held");
    }
  }
  return row;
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

/// Some words of text to fill a memo with.
std::string invent_notes(Inventor& invent, std::size_t length) {
  std::string text;
  while (text.size() < length) text += invent.word(invent.between(1, 4)) + ' ';
  text.resize(length);
  return text;
}

void open_data(FileId file, runtime::DataFile& data) {
  const std::string name = data_file_name(file);
  if (!runtime::open_data_file_retry(data, name, record_length(file))) {
    platform::fail_program("Cannot open " + name);
  }
}

/// Every `every`-th contact gets a row on each other screen; none when it is 0.
void add_contacts(int count, std::size_t notes, int every, std::string& rows) {
  runtime::DataFile data;
  open_data(FileId::Contacts, data);
  std::deque<runtime::DataFile> others(every > 0 ? kLinkedFiles.size() : 0);
  for (std::size_t each = 0; each < others.size(); ++each)
    open_data(kLinkedFiles[each], others[each]);
  Inventor invent;
  for (int number = 1; number <= count; ++number) {
    Record contact = invent_contact(invent, number);
    if (notes > 0) {
      contact.set_memo(kContact.notes, runtime::add_memo(data, invent_notes(invent, notes)));
    }
    for (std::size_t each = 0; each < others.size() && number % every == 0; ++each) {
      const Record row = invent_row(invent, kLinkedFiles[each], contact, others[each]);
      runtime::add_record_retry(others[each], row.bytes());
    }
    runtime::add_record_retry(data, contact.bytes());
    rows += joined_fields([&](const Field& field) { return '"' + contact.trimmed(field) + '"'; });
    rows += "\r\n";
  }
  for (runtime::DataFile& other : others) runtime::close_data_file_retry(other);
  runtime::close_data_file_retry(data);
}

/// Gives an index the keys of every contact, in the order of the records, as KVFIX does: on a
/// thread of its own, reading what the data file holds. False if that failed.
bool fill_index(const IndexDefinition& index, const platform::File& data, RecordNumber records,
                runtime::IndexFile& keys) {
  constexpr RecordNumber kRecordsPerRead = 256;
  const std::size_t length = record_length(FileId::Contacts);
  std::vector<char> read(length * kRecordsPerRead);
  Record record(FileId::Contacts);
  try {
    for (RecordNumber first = 1; first <= records; first += kRecordsPerRead) {
      const RecordNumber count = std::min(kRecordsPerRead, records - first + 1);
      const std::span<char> bytes(read.data(), length * static_cast<std::size_t>(count));
      const auto got = data.read_written_at(
          static_cast<std::int64_t>(first) * static_cast<std::int64_t>(length), bytes);
      if (!got || *got != bytes.size()) return false;
      for (RecordNumber each = 0; each < count; ++each) {
        std::copy_n(read.data() + length * static_cast<std::size_t>(each), length,
                    record.buffer().data());
        if (record.is_live())
          runtime::add_key_apart(keys, first + each, build_key(record, index.id));
      }
    }
  } catch (const runtime::FailedApart&) {
    return false;
  }
  return true;
}

/// Fills the contacts' indexes side by side.
void fill_indexes() {
  const std::span<const IndexDefinition> indexes = indexes_of(FileId::Contacts);
  const std::string name = data_file_name(FileId::Contacts);
  platform::Result<platform::File> data = platform::File::open(name, platform::Access::Read);
  if (!data) platform::fail_program("Cannot open " + name);
  const platform::Result<std::int64_t> size = data->size();
  if (!size) platform::fail_program("Cannot read " + name);
  const auto records = static_cast<RecordNumber>(
      *size / static_cast<std::int64_t>(record_length(FileId::Contacts)) - 1);

  std::deque<runtime::IndexFile> keys(indexes.size());
  Record blank(FileId::Contacts);
  for (std::size_t each = 0; each < indexes.size(); ++each) {
    const std::string index_name = index_file_name(indexes[each].id);
    runtime::create_index_to_fill(keys[each], index_name, indexes[each].key_length,
                                  duplicates_of(indexes[each]), records);
    runtime::keep_pages_apart(keys[each]);
    static_cast<void>(build_key(blank, indexes[each].id));  // makes its tables before the threads
  }
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  std::vector<std::thread> threads;
  for (unsigned thread = 0; thread < std::max(2U, std::thread::hardware_concurrency() / 2);
       ++thread) {
    threads.emplace_back([&] {
      for (std::size_t each; (each = next++) < indexes.size();) {
        if (!fill_index(indexes[each], *data, records, keys[each])) failed = true;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  if (failed) platform::fail_program("Cannot fill the indexes");
  for (runtime::IndexFile& index : keys) {
    runtime::write_out_index_file_retry(index);
    runtime::close_index_file_retry(index);
  }
}

/// Makes each file of the set, empty, where the starter set lacks it.
void make_files() {
  for (const FileId file : kLinkedFiles) {
    Table table(file);
    if (!table.open_or_create("")) platform::fail_program("Cannot create " + data_file_name(file));
    table.close();
  }
  Table contacts(FileId::Contacts);
  if (!contacts.open_or_create("")) platform::fail_program("Cannot create the contact file");
  contacts.close();
}

void make_contacts() {
  runtime::init_isam_engine();
  runtime::engine().profile.page_slots = std::size_t{1} << 13;  // as KVFIX has
  platform::set_file_buffer_size(std::size_t{16} << 20);
  const std::vector<std::string>& arguments = platform::arguments();
  const int count = runtime::leading_integer(arguments.at(1));
  const std::size_t notes = arguments.size() > 2 ? runtime::leading_integer(arguments[2]) : 0;
  const int every = arguments.size() > 3 ? runtime::leading_integer(arguments[3]) : 0;
  make_files();
  std::string rows;
  add_contacts(count, notes, every, rows);
  fill_indexes();
  write_text("CONTACTS.CSV", rows);
  write_text("TABLE.SQL", table_statement());
  write_text("INDEXES.SQL", index_statements());
}

}  // namespace

int main(int argc, char** argv) { return platform::run_main(argc, argv, make_contacts); }
