#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "runtime/database/descriptors.h"
#include "runtime/database/engine.h"

// The database as programs use it.
//
// An error is fatal: it is logged in KVIOERR.OR, the fatal-error hook runs, the fatal screen shows
// and the program ends in `platform::fail_program`, never returning to the caller. There are two
// exceptions. A file that cannot be opened, or a data file that cannot be created, is the caller's
// business. And in shared mode a call on a key waits out another station's lock, while any other
// call returns with `ReadError` latched (see `Engine`).
//
// Whatever a call returns as true or false it also leaves in `engine().ok`.

namespace runtime {

// Files

/// What creating does to a file that exists.
enum class Existing { Replace, Keep };

/// The record length is brought into the engine's limits. With `Existing::Keep` an existing file
/// makes the call fail.
platform::Status create_data_file_retry(DataFile& file, std::string_view name,
                                        std::size_t record_length,
                                        Existing existing = Existing::Replace);
platform::Status open_data_file_retry(DataFile& file, std::string_view name,
                                      std::size_t record_length);

/// The key length is at most `kMaxKeyLength`. Failing to create an index is fatal.
void create_index_file_retry(IndexFile& index, std::string_view name, std::size_t key_length,
                             Duplicates duplicates);
/// The same in a file that the caller has just made, empty, under that name.
void create_index_file_retry(IndexFile& index, std::string_view name, platform::File made,
                             std::size_t key_length, Duplicates duplicates);
platform::Status open_index_file_retry(IndexFile& index, std::string_view name,
                                       std::size_t key_length, Duplicates duplicates);

/// Commits everything that changed, STATUS record and cached pages included, so that it survives
/// the program. It writes nothing when nothing changed, and keeps an index's position.
void flush_data_file_retry(DataFile& file);
void flush_index_file_retry(IndexFile& index);

/// Hands an index's changes to the host, which starts at once to store a large one, and lets go of
/// its cached pages and its buffer, without waiting for the disk. Closing it makes them durable.
void write_out_index_file_retry(IndexFile& index);

/// Closes an index without storing anything more of it: for one about to be removed.
void abandon_index_file(IndexFile& index);

/// Commits and closes. Like flushing, it does nothing to a file that is not open.
void close_data_file_retry(DataFile& file);
void close_index_file_retry(IndexFile& index);

/// Closes and deletes.
void erase_data_file_retry(DataFile& file);
void erase_index_file_retry(IndexFile& index);

// Records. A buffer holds at least the file's record length, and begins with the record's status.

/// Stores the record in place of the most recently deleted one, or else at the end. Returns its
/// number, or `kNotAdded` after a lock conflict.
RecordNumber add_record_retry(DataFile& file, std::span<const char> record);

/// A record that another station has locked is read around the lock.
void read_record_retry(DataFile& file, RecordNumber number, std::span<char> record);

/// Reads all but the status, which becomes `kLockedRecord`. What the file lacks reads as zeros.
void read_record_around_lock_retry(DataFile& file, RecordNumber number, std::span<char> record);

/// Writing or deleting record 0 is fatal. Deleting a deleted record changes nothing.
void write_record_retry(DataFile& file, RecordNumber number, std::span<const char> record);
void delete_record_retry(DataFile& file, RecordNumber number);

/// All records, record 0 included: one more than the highest number.
RecordNumber file_slot_count_retry(DataFile& file);

/// The records that are neither record 0 nor deleted.
RecordNumber used_record_count_retry(DataFile& file);

// Keys. Each key passed is first cut to the index's key length.

/// False when the key is there already; with duplicates, when it is there for this record. Like
/// deleting, it leaves the index without a position.
bool add_key_retry(IndexFile& index, RecordNumber record, std::string_view key);

/// False when there is no such entry. Without duplicates the key alone names the entry, and
/// `record` becomes the number that it held.
bool delete_key_retry(IndexFile& index, RecordNumber& record, std::string_view key);

/// Goes to the first entry with this key. When there is none, an index with duplicates leaves the
/// following entry in `record` and `key`.
bool find_key_exact_retry(IndexFile& index, RecordNumber& record, std::string& key);

/// Goes straight to this record's entry, however many share its key. When there is none it leaves
/// no position.
bool find_entry_retry(IndexFile& index, RecordNumber record, std::string_view key);

/// Goes to the first entry that is not below `key`, and hands it out.
bool search_key_retry(IndexFile& index, RecordNumber& record, std::string& key);

/// Without a position these go to the first and the last entry. Past the end they give false,
/// leave `record` and `key` alone, and leave no position.
bool next_key_retry(IndexFile& index, RecordNumber& record, std::string& key);
bool previous_key_retry(IndexFile& index, RecordNumber& record, std::string& key);

/// For long walks: steps forward over as many entries as one call can reach in one page, and
/// replaces `entries` with them. In shared mode, where each call reads its pages afresh,
/// this is many times faster than `next_key_retry`.
bool next_entries_retry(IndexFile& index, std::vector<IndexEntry>& entries);

void reset_index_position(IndexFile& index);

// Locks. Outside shared mode they succeed and do nothing.

enum class Locking { Lock, Unlock };

/// Locks a record's status, or the whole STATUS record when `number` is negative. It fails as
/// `in_use` while another station holds the record.
platform::Status lock_record(DataFile& file, RecordNumber number, Locking locking);
platform::Status lock_status_record(DataFile& file, Locking locking);

}  // namespace runtime
