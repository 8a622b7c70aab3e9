#include "contacts/data/table.h"

#include <algorithm>
#include <string>

#include "contacts/data/keys.h"
#include "platform/directory.h"
#include "runtime/database/database.h"
#include "runtime/memo/chain.h"

namespace contacts {
namespace {

struct KeyChange {
  IndexId index;
  std::string old_key;
  std::string new_key;
};

std::vector<KeyChange> key_changes(const Record& before, const Record& after) {
  std::vector<KeyChange> changes;
  for (const IndexDefinition& index : indexes_of(before.file())) {
    KeyChange change{index.id, build_key(before, index.id), build_key(after, index.id)};
    if (change.old_key != change.new_key) changes.push_back(std::move(change));
  }
  return changes;
}

bool has_memo_field(FileId file) {
  const auto fields = fields_of(file);
  return std::any_of(fields.begin(), fields.end(),
                     [](const Field& field) { return field.is_memo(); });
}

std::string path_in(std::string_view directory, const std::string& name) {
  return std::string(directory) + name;
}

}  // namespace

Table::Table(FileId file) : file_(file), indexes_(indexes_of(file).size()) {}

Opened Table::open(std::string_view directory) {
  const Opened opened = open_data_file(directory);
  return opened ? open_indexes(directory) : opened;
}

Opened Table::open_or_create(std::string_view directory) {
  const Opened opened = open_data_file(directory);
  if (opened) return open_indexes(directory);
  return is_missing(opened.status) ? create(directory) : opened;
}

Opened Table::open_data_file(std::string_view directory) {
  const std::string path = path_in(directory, data_file_name(file_));
  return {runtime::open_data_file_retry(data_, path, record_length(file_)), path};
}

Opened Table::open_indexes(std::string_view directory) {
  for (const IndexDefinition& index : indexes_of(file_)) {
    const std::string path = path_in(directory, index_file_name(index.id));
    const platform::Status status = runtime::open_index_file_retry(
        index_file(index.id), path, index.key_length, duplicates_of(index));
    if (!status) {
      close();
      return {status, path};
    }
  }
  return {};
}

Opened Table::create(std::string_view directory) {
  const std::string path = path_in(directory, data_file_name(file_));
  // The data file did not exist, so whatever stands under these names now is this call's. Should
  // the program end before all are whole, for want of memory say, none is left behind: an empty
  // or half-made file would keep every later start from opening the data set.
  std::vector<std::string> made{path};
  try {
    const platform::Status status =
        runtime::create_data_file_retry(data_, path, record_length(file_), runtime::Existing::Keep);
    if (!status) return {status, path};
    for (const IndexDefinition& index : indexes_of(file_)) {
      made.push_back(path_in(directory, index_file_name(index.id)));
      runtime::create_index_file_retry(index_file(index.id), made.back(), index.key_length,
                                       duplicates_of(index));
    }
    commit_records();
    commit_indexes();
  } catch (...) {
    for (const std::string& name : made) static_cast<void>(platform::remove_file(name));
    throw;
  }
  return {};
}

void Table::close() {
  runtime::close_data_file_retry(data_);
  for (runtime::IndexFile& index : indexes_) runtime::close_index_file_retry(index);
}

void Table::commit_records() { runtime::flush_data_file_retry(data_); }

void Table::commit_indexes() {
  for (runtime::IndexFile& index : indexes_) runtime::flush_index_file_retry(index);
}

std::optional<Record> Table::read(RecordNumber number) {
  if (number < 1 || number >= runtime::file_slot_count_retry(data_)) return std::nullopt;
  Record record(file_);
  runtime::read_record_retry(data_, number, record.buffer());
  if (!record.is_live()) return std::nullopt;
  return record;
}

Saved Table::add(const Record& record) {
  for (const IndexDefinition& index : indexes_of(file_)) {
    if (holder_of(index.id, build_key(record, index.id))) {
      return {.outcome = SaveOutcome::Refused, .refused_by = index.id};
    }
  }
  const RecordNumber number = runtime::add_record_retry(data_, record.bytes());
  // Nothing rebuilds this file's index, so it must never get a key whose record is not on the disk;
  // and a large index sends pages to the disk while a key is added, before any later commit.
  if (file_ == FileId::CategoryList) commit_records();
  add_keys(number, record);
  return {.outcome = SaveOutcome::Stored, .number = number};
}

void Table::finish_last_addition() {
  const RecordNumber last = runtime::file_slot_count_retry(data_) - 1;
  const std::optional<Record> record = read(last);
  if (!record) return;
  for (const IndexDefinition& index : indexes_of(file_)) {
    const std::string key = build_key(*record, index.id);
    if (!holder_of(index.id, key)) runtime::add_key_retry(index_file(index.id), last, key);
  }
}

void Table::add_keys(RecordNumber number, const Record& record) {
  for (const IndexDefinition& index : indexes_of(file_)) {
    runtime::add_key_retry(index_file(index.id), number, build_key(record, index.id));
  }
}

Saved Table::rewrite(RecordNumber number, const Record& record) {
  const std::optional<Record> stored = read(number);
  if (!stored) return {.outcome = SaveOutcome::NoRecord};
  if (*stored == record) return {.outcome = SaveOutcome::Stored, .number = number};

  const std::vector<KeyChange> changes = key_changes(*stored, record);
  for (const KeyChange& change : changes) {
    if (holder_of(change.index, change.new_key).value_or(number) != number) {
      return {.outcome = SaveOutcome::Refused, .refused_by = change.index};
    }
  }
  // In this order the record is never without a key in any index.
  for (const KeyChange& change : changes) {
    runtime::add_key_retry(index_file(change.index), number, change.new_key);
  }
  runtime::write_record_retry(data_, number, record.bytes());
  for (const KeyChange& change : changes) delete_key(change.index, number, change.old_key);
  return {.outcome = SaveOutcome::Stored, .number = number};
}

void Table::remove(RecordNumber number) {
  const std::optional<Record> stored = read(number);
  if (!stored) return;
  for (const IndexDefinition& index : indexes_of(file_)) {
    delete_key(index.id, number, build_key(*stored, index.id));
  }
  runtime::delete_record_retry(data_, number);
  // A record that outlived its memo would point at blocks that the next memo takes.
  if (has_memo_field(file_)) commit_records();
  delete_memos(*stored);
}

void Table::delete_memos(const Record& record) {
  for (const Field& field : fields_of(file_)) {
    if (field.is_memo()) runtime::delete_memo(data_, record.memo(field));
  }
}

void Table::delete_key(IndexId id, RecordNumber number, std::string_view key) {
  // A unique index deletes by the key alone, and after a rebuild two records may share one.
  if (const std::optional<RecordNumber> entry = entry_for(id, key)) {
    if (*entry != number && carries(id, *entry, key)) return;
  }
  runtime::delete_key_retry(index_file(id), number, key);
}

std::vector<RecordNumber> Table::find_all(IndexId id, std::string_view prefix) {
  std::vector<RecordNumber> numbers;
  runtime::IndexFile& index = index_file(id);
  RecordNumber number = 0;
  std::string key(prefix);
  bool found = runtime::search_key_retry(index, number, key);
  while (found && key.starts_with(prefix)) {
    if (carries(id, number, key)) numbers.push_back(number);
    found = runtime::next_key_retry(index, number, key);
  }
  return numbers;
}

bool Table::carries(IndexId id, RecordNumber number, std::string_view key) {
  const std::optional<Record> record = read(number);
  if (!record) return false;
  const std::string built = build_key(*record, id);
  const std::size_t length = definition(id).key_length;
  return std::string_view(built).substr(0, length) == key.substr(0, length);
}

runtime::IndexFile& Table::index_file(IndexId id) { return indexes_.at(definition(id).number - 1); }

std::optional<RecordNumber> Table::entry_for(IndexId id, std::string_view key) {
  RecordNumber entry = 0;
  std::string wanted(key);
  if (definition(id).unique && runtime::find_key_exact_retry(index_file(id), entry, wanted)) {
    return entry;
  }
  return std::nullopt;
}

std::optional<RecordNumber> Table::holder_of(IndexId id, std::string_view key) {
  std::optional<RecordNumber> holder = entry_for(id, key);
  if (holder && !carries(id, *holder, key)) {
    // Left by a stop between the commits of a deletion. Until KVFIX runs, or for good in the
    // category list's index, which it leaves alone, the entry would refuse its key to any record.
    runtime::delete_key_retry(index_file(id), *holder, key);
    holder.reset();
  }
  return holder;
}

}  // namespace contacts
