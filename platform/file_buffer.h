#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace platform {

/// Bytes of a file, mapped for reading.
class MappedWindow {
 public:
  MappedWindow() = default;
  MappedWindow(int descriptor, std::int64_t offset, std::int64_t length);
  MappedWindow(MappedWindow&& other) noexcept { *this = std::move(other); }
  MappedWindow& operator=(MappedWindow&& other) noexcept;
  ~MappedWindow();

  /// The bytes from `offset` on, if the window holds all `length` of them.
  const char* find(std::int64_t offset, std::int64_t length) const;

 private:
  char* bytes_ = nullptr;
  std::int64_t offset_ = 0;
  std::int64_t length_ = 0;
};

/// A write-back cache for a file that nobody else can change. Block n lives in slot n modulo the
/// number of slots, so neighbours in the file are neighbours in memory and move in one transfer.
/// It allocates only when it is made.
class FileBuffer {
 public:
  static constexpr std::int64_t kBlockSize = 4096;
  static constexpr std::size_t kSmallest = 16 * kBlockSize;

  /// `capacity` is at least `kSmallest`; memory that is never used is never touched.
  FileBuffer(int descriptor, std::int64_t file_size, std::size_t capacity);

  std::int64_t size() const { return size_; }

  Result<std::size_t> read(std::int64_t offset, std::span<char> bytes);
  Status write(std::int64_t offset, std::string_view bytes);

  /// Writes the file's growth before anything is overwritten, so a full disk leaves the file as it
  /// was. What could not be written stays in the buffer.
  Status write_out();

  /// After the file was changed behind the buffer, which must have been written out.
  void forget(std::int64_t file_size);

 private:
  static constexpr std::int64_t kNoBlock = -1;

  struct Slot {
    std::int64_t block = kNoBlock;
    bool changed = false;
  };

  std::int64_t slot_count() const { return static_cast<std::int64_t>(slots_.size()); }
  std::int64_t capacity() const { return slot_count() * kBlockSize; }
  Slot& slot_of(std::int64_t block) { return slots_[block & (slot_count() - 1)]; }
  std::int64_t place_of(std::int64_t offset) const { return offset & (capacity() - 1); }

  /// A reader that goes through a large file from start to end sees the host's pages themselves,
  /// where the buffer holds no change: copying each into the buffer first costs more than the rest
  /// of such a pass. None when the transfer is no part of one.
  const char* scanned(std::int64_t offset, std::int64_t length);

  Status hold(std::int64_t offset, std::int64_t length);
  Status load(std::int64_t block);
  Status write_changes(std::int64_t from, std::int64_t to);

  int descriptor_;
  std::int64_t size_;
  std::int64_t stored_size_;
  std::int64_t next_in_sequence_ = 0;
  std::int64_t scan_start_ = 0;  ///< where the reads began that have each gone on from the last
  std::int64_t scan_end_ = -1;   ///< where the last read ended
  MappedWindow window_;
  std::vector<Slot> slots_;
  std::vector<std::int64_t> changed_blocks_;
  std::unique_ptr<char[]> memory_;
};

}  // namespace platform
