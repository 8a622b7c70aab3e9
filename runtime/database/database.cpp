/*
 * Runs the inner layer's operations with retries and turns their IoError exceptions into engine
 * state and return values. A call wraps its work in a lambda, which record_call or index_call runs
 * through attempt, and handle_io_error has a say in whether it runs again. The lambda may
 * therefore run several times or not at all, so results go into variables that the caller has set
 * to a failure value beforehand. While an error is latched in `engine()`, attempt starts nothing
 * until clear_io_error is called.
 */
#include "runtime/database/database.h"

#include <algorithm>
#include <utility>

#include "runtime/database/data_file.h"
#include "runtime/database/error_handler.h"
#include "runtime/database/gathered_keys.h"
#include "runtime/database/index_file.h"
#include "runtime/database/index_search.h"
#include "runtime/database/index_update.h"
#include "runtime/database/io_error.h"
#include "runtime/database/page_cache.h"

namespace runtime {
namespace {

/// Runs an operation of the inner layers, unless an error is latched. Says whether it completed.
template <class Operation>
bool attempt(const Operation& operation) {
  // False thus means either that the operation threw or that it never started. Exceptions other
  // than IoError pass through to the caller.
  if (engine().latched) return false;
  try {
    operation();
    return true;
  } catch (const IoError&) {
    return false;
  }
}

template <class Operation>
void record_call(const Operation& operation) {
  // The budget is made once per call, outside the loop, so all tries share it. The loop ends when
  // the operation completes, when handle_io_error returns false or when the counter is no longer
  // above 0.
  RetryBudget budget{.counter = engine().record_retries};
  while (!attempt(operation) && handle_io_error(budget) && budget.counter > 0) {
  }
}

/// What a call on an index does with the keys that it has gathered (gathered_keys.h).
enum class Gathered {
  AddedFirst,  ///< so that the call finds the index as if each had been added at once
  LeftToCall,  ///< the call is the one that gathers them
};

/// Every operation on an index passes here. An index kept apart reads and writes its pages by
/// itself; here that is the engine's doing, and what it meets is the engine's error.
template <class Operation>
auto on_index(IndexFile& index, const Operation& operation,
              Gathered gathered = Gathered::AddedFirst) {
  if (!is_kept_apart(index)) return operation();
  return reporting_failures_apart(index, [&] {
    // Done inside reporting_failures_apart, so that a failure to add the gathered keys is treated
    // like one of the operation itself.
    if (gathered == Gathered::AddedFirst) add_gathered_keys(index);
    return operation();
  });
}

/// Tries until the operation completes, and leaves its answer in the ok flag.
template <class Operation>
bool index_call(IndexFile& index, const Operation& operation,
                Gathered gathered = Gathered::AddedFirst) {
  RetryBudget budget{.counter = engine().index_retries};
  bool ok = false;
  // The check for an open file is part of what is tried, so that a closed index goes through the
  // same error handling as a failed read. The result is cleared on each try, so none is left from
  // the one before.
  const auto checked = [&] {
    if (!index.is_open()) report_io_error(index, kStatusRecord, IoResult::FileNotOpen);
    engine().result = IoResult::None;
    ok = on_index(index, operation, gathered);
  };
  // Unlike record_call, this does not look at the counter. It goes on until the operation
  // completes, handle_io_error returns false or an error is latched.
  while (!attempt(checked) && handle_io_error(budget) && !engine().latched) {
  }
  // `ok` is still false if no try completed, so a failed call and a key not found look alike here;
  // `engine().latched` tells them apart when the error stayed latched.
  return engine().ok = ok;
}

/// A record-class call on a whole index.
template <class Operation>
void index_file_call(IndexFile& index, const Operation& operation) {
  record_call([&] { on_index(index, operation); });
}

/// Opens or creates. After an error the file is let go before anything else happens: closing it,
/// as the fatal-error hook would, stores a STATUS record that was never read or accepted.
template <class Operation>
platform::Status opening_call(DataFile& file, const Operation& operation) {
  // Stays as it is when no try completes, so the caller gets ReadFault and not success.
  platform::Status outcome{.code = platform::DosError::ReadFault, .in_use = true};
  record_call([&] {
    try {
      outcome = operation();
    } catch (const IoError&) {
      file.file = {};
      // Thrown on so that attempt sees the failure and record_call can decide about another try,
      // which then starts with no open file.
      throw;
    }
  });
  engine().ok = static_cast<bool>(outcome);
  return outcome;
}

template <class Operation>
void record_change(DataFile& file, const Operation& operation) {
  record_call(operation);
  // The flush is a call of its own, with its own retry budget. It does not run the change again if
  // it fails.
  if (engine().flush_after_record_change && !engine().latched) flush_data_file_retry(file);
}

template <class Operation>
bool key_change(IndexFile& index, const Operation& operation,
                Gathered gathered = Gathered::AddedFirst) {
  const bool changed = index_call(index, operation, gathered);
  // A key that was refused or not found changed nothing, so there is nothing to flush.
  if (changed && engine().flush_after_key_change) flush_index_file_retry(index);
  return changed;
}

std::size_t permitted_record_length(std::size_t length) {
  // A length of 5 becomes 20. std::clamp needs the profile's maximum to be no less than
  // kMinRecordLength.
  return std::clamp(length, kMinRecordLength, engine().profile.max_record_length);
}

void refuse_status_record(const DataFile& file, RecordNumber number) {
  // Record 0 holds the head of the free chain and the record length, and overwriting it would lose
  // both. Callers run this inside the retried operation, where an IoError is caught.
  if (number == kStatusRecord) report_io_error(file, number, IoResult::StatusRecordAltered);
}

bool is_lock_conflict() { return engine().latched && error_details().lock_conflict; }

}  // namespace

platform::Status create_data_file_retry(DataFile& file, std::string_view name,
                                        std::size_t record_length, Existing existing) {
  const std::size_t length = permitted_record_length(record_length);
  return opening_call(file, [&] { return create_data_file(file, name, length, existing); });
}

platform::Status open_data_file_retry(DataFile& file, std::string_view name,
                                      std::size_t record_length) {
  const std::size_t length = permitted_record_length(record_length);
  return opening_call(file, [&] { return open_data_file(file, name, length); });
}

void create_index_file_retry(IndexFile& index, std::string_view name, std::size_t key_length,
                             Duplicates duplicates) {
  // The status returned says nothing more: create_index_file reports failure by throwing, which
  // record_call has dealt with by now.
  static_cast<void>(opening_call(index, [&] {
    create_index_file(index, name, std::min(key_length, kMaxKeyLength), duplicates);
    return platform::Status{};
  }));
}

void create_index_file_retry(IndexFile& index, std::string_view name, platform::File made,
                             std::size_t key_length, Duplicates duplicates) {
  static_cast<void>(opening_call(index, [&] {
    create_index_file(index, name, std::move(made), std::min(key_length, kMaxKeyLength),
                      duplicates);
    return platform::Status{};
  }));
}

platform::Status open_index_file_retry(IndexFile& index, std::string_view name,
                                       std::size_t key_length, Duplicates duplicates) {
  // A key length of 60 becomes 41.
  const std::size_t length = std::min(key_length, kMaxKeyLength);
  return opening_call(index, [&] { return open_index_file(index, name, length, duplicates); });
}

void flush_data_file_retry(DataFile& file) {
  record_call([&] { flush_data_file(file); });
}

void flush_index_file_retry(IndexFile& index) {
  // Passing through on_index, this first adds the keys that an index kept apart has gathered, so
  // they are part of what is flushed.
  index_file_call(index, [&] { flush_index_file(index); });
}

void write_out_index_file_retry(IndexFile& index) {
  index_file_call(index, [&] { write_out_index_file(index); });
}

void abandon_index_file(IndexFile& index) {
  drop_index_pages(index);
  index.file.abandon();
}

void close_data_file_retry(DataFile& file) {
  record_call([&] { close_data_file(file); });
}

void close_index_file_retry(IndexFile& index) {
  index_file_call(index, [&] { close_index_file(index); });
}

void erase_data_file_retry(DataFile& file) {
  record_call([&] { erase_data_file(file); });
}

void erase_index_file_retry(IndexFile& index) {
  // The keys that it has gathered go with it.
  record_call([&] { erase_index_file(index); });
}

RecordNumber add_record_retry(DataFile& file, std::span<const char> record) {
  // kNotAdded is 0, the number of the STATUS record, so it cannot be confused with a record that
  // was added.
  RecordNumber number = kNotAdded;
  record_change(file, [&] { number = add_record(file, record); });
  return number;
}

void read_record_retry(DataFile& file, RecordNumber number, std::span<char> record) {
  // A lock conflict left by an earlier call would keep attempt from reading at all. Any other
  // latched error stays, and the read is skipped.
  if (is_lock_conflict()) clear_io_error();
  record_call([&] {
    engine().read_around_lock = false;
    if (attempt([&] { read_record(file, number, record); })) return;
    // The inner attempt has swallowed the exception. A new one makes the outer attempt fail too,
    // so that record_call passes the error to handle_io_error.
    if (!is_lock_conflict()) throw IoError{};
    // The conflict is dealt with by reading around the lock, so it must not stay latched and block
    // later calls. `read_around_lock` tells the caller which way the record was read.
    clear_io_error();
    read_record_around_lock(file, number, record);
  });
}

void read_record_around_lock_retry(DataFile& file, RecordNumber number, std::span<char> record) {
  record_call([&] { read_record_around_lock(file, number, record); });
}

void write_record_retry(DataFile& file, RecordNumber number, std::span<const char> record) {
  record_change(file, [&] {
    refuse_status_record(file, number);
    write_record(file, number, record);
  });
}

void delete_record_retry(DataFile& file, RecordNumber number) {
  record_change(file, [&] {
    refuse_status_record(file, number);
    delete_record(file, number);
  });
}

RecordNumber file_slot_count_retry(DataFile& file) {
  RecordNumber count = 0;
  record_call([&] { count = file_slot_count(file); });
  return count;
}

RecordNumber used_record_count_retry(DataFile& file) {
  RecordNumber count = 0;
  record_call([&] { count = used_record_count(file); });
  return count;
}

bool add_key_retry(IndexFile& index, RecordNumber record, std::string_view key) {
  return key_change(
      index,
      [&] {
        // Gathered::LeftToCall matters here: adding the gathered keys before each new one would
        // defeat the gathering.
        return is_kept_apart(index) ? add_or_gather_key(index, record, key)
                                    : add_key(index, record, key);
      },
      Gathered::LeftToCall);
}

bool delete_key_retry(IndexFile& index, RecordNumber& record, std::string_view key) {
  return key_change(index, [&] { return delete_key(index, record, key); });
}

// This and the other searches and walks keep Gathered::AddedFirst, so they also find keys that
// were only gathered so far.
bool find_key_exact_retry(IndexFile& index, RecordNumber& record, std::string& key) {
  return index_call(index, [&] { return find_key_exact(index, record, key); });
}

bool find_entry_retry(IndexFile& index, RecordNumber record, std::string_view key) {
  return index_call(index, [&] { return find_entry(index, record, key); });
}

bool search_key_retry(IndexFile& index, RecordNumber& record, std::string& key) {
  return index_call(index, [&] { return search_key(index, record, key); });
}

bool next_key_retry(IndexFile& index, RecordNumber& record, std::string& key) {
  return index_call(index, [&] { return next_key(index, record, key); });
}

bool previous_key_retry(IndexFile& index, RecordNumber& record, std::string& key) {
  return index_call(index, [&] { return previous_key(index, record, key); });
}

bool next_entries_retry(IndexFile& index, std::vector<IndexEntry>& entries) {
  return index_call(index, [&] { return next_entries(index, entries); });
}

void reset_index_position(IndexFile& index) {
  // An empty path has depth 0, so next_key_retry starts at the first entry and previous_key_retry
  // at the last.
  if (!engine().latched) index.path = {};
}

platform::Status lock_record(DataFile& file, RecordNumber number, Locking locking) {
  if (!engine().shared_mode) return {};
  const auto record_length = static_cast<std::int64_t>(file.record_length);
  // Worked out before `number` is raised to 0, which hides that it was negative. With records of
  // 100 bytes, number 7 locks 4 bytes at offset 700, and -1 locks 100 bytes at offset 0.
  const std::int64_t length = number < 0 ? record_length : std::int64_t{kRecordStatusSize};
  number = std::max(number, kStatusRecord);
  // `record_length` is 64 bits wide, so the product does not overflow in files beyond 2 GB.
  const std::int64_t offset = number * record_length;
  if (locking == Locking::Unlock) return file.file.unlock(offset, length);

  const platform::Status locked = file.file.lock(offset, length);
  if (!locked) return locked;
  // Another station may hold some other part of the record.
  attempt([&] { read_record_status(file, number); });
  // The read covers the whole record and not just the bytes locked above. Only a lock conflict
  // takes the lock back; after any other outcome it is kept.
  if (!is_lock_conflict()) return locked;
  // The caller learns of the conflict from the status alone, so the lock is given back and the
  // error cleared, or later calls would be refused.
  static_cast<void>(file.file.unlock(offset, length));
  clear_io_error();
  return {.code = platform::DosError::AccessDenied, .in_use = true};
}

platform::Status lock_status_record(DataFile& file, Locking locking) {
  constexpr RecordNumber kWholeStatusRecord = -1;
  return lock_record(file, kWholeStatusRecord, locking);
}

}  // namespace runtime
