#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/file.h"
#include "runtime/database/engine.h"

// What the engine knows of an open file. The caller owns these records and only reads them. The
// formats are in docs/formats/data-file.md and index-file.md.

namespace runtime {

using RecordNumber = std::int32_t;

inline constexpr RecordNumber kStatusRecord = 0;
/// What `add_record_retry` returns when a lock conflict kept the record out.
inline constexpr RecordNumber kNotAdded = 0;
inline constexpr std::size_t kMinRecordLength = 20;
inline constexpr std::size_t kMaxKeyLength = 41;

/// Every other record begins with its status: one of these, or the number of the next free record.
inline constexpr std::size_t kRecordStatusSize = 4;
inline constexpr std::int32_t kLiveRecord = 0;
inline constexpr std::int32_t kEndOfFreeChain = -1;
inline constexpr std::int32_t kMemoRecord = -2;
inline constexpr std::int32_t kLockedRecord = -100;  ///< never stored: read around a lock

std::int32_t record_status(std::span<const char> record);
void set_record_status(std::span<char> record, std::int32_t status);

/// The five numbers at the start of record 0.
struct StatusRecord {
  RecordNumber first_free = kEndOfFreeChain;
  std::int32_t deleted_count = 0;
  RecordNumber root_page = 0;
  std::int32_t saved_record_count = 0;
  std::int32_t record_length = 0;

  bool operator==(const StatusRecord&) const = default;
};

struct DataFile {
  platform::File file;
  int handle = 0;
  std::size_t record_length = 0;
  std::string name;
  StatusRecord status;
  StatusRecord stored_status;     ///< as the file holds it
  RecordNumber record_count = 0;  ///< record 0 included

  bool is_open() const { return file.is_open(); }
};

enum class Duplicates { Refused, Allowed };

struct IndexEntry {
  RecordNumber record = 0;
  std::string key;
};

/// The pages from the root down to the current key. In the last, `item` is that key's; in the
/// others it is the item right of which the path goes on, or 0 for the left page.
struct IndexPath {
  struct Step {
    RecordNumber page = 0;
    int item = 0;
  };
  static constexpr int kMaxDepth = 16;

  std::array<Step, kMaxDepth> steps{};
  int depth = 0;              ///< 0: there is no current key
  std::int64_t distance = 0;  ///< keys walked since the path last left the root, forward less back

  Step& last() { return steps[depth - 1]; }
};

struct PageCache;

/// A data file whose records are B-tree pages. It cannot be moved, as its cached pages point to it.
struct IndexFile : DataFile {
  IndexFile() = default;
  IndexFile(const IndexFile&) = delete;
  IndexFile& operator=(const IndexFile&) = delete;
  ~IndexFile();  ///< drops its cached pages unwritten: close it first

  Duplicates duplicates = Duplicates::Refused;
  std::size_t key_length = 0;
  KeyForm key_form = KeyForm::ZeroTerminated;
  IndexPath path;
  std::shared_ptr<PageCache> cache;  ///< the one that all indexes use
  RecordNumber records_to_come = 0;  ///< the last record that is to get a key, when it is known
};

}  // namespace runtime
