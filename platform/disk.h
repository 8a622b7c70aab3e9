#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"
#include "platform/side_by_side.h"

// The host's side of files. Only the platform layer and the fault tests use it.

namespace platform {

class PendingSyncs;

/// Every call that changes what is stored. Each gives -1 and sets `errno` as its POSIX namesake.
class Disk {
 public:
  virtual ~Disk() = default;

  /// Opens a file; with `O_CREAT` in the flags it may make one.
  virtual int open(const std::string& path, int flags, int mode);
  virtual std::ptrdiff_t write(int descriptor, std::int64_t offset, std::string_view bytes);
  virtual int truncate(int descriptor, std::int64_t size);
  virtual int sync(int descriptor);
  /// Syncs each file and gives each result: 0, or the `errno` value. This syncs one after another;
  /// the host's disk sends all on their way at once and waits for them side by side, which its
  /// journal serves in about the time of one.
  virtual std::vector<int> sync_each(std::span<const int> descriptors);
  /// As `sync_each`, but the caller may go on meanwhile, as long as it does nothing with these
  /// files, and takes the results from `pending`. This syncs at once; the host's disk on a kept
  /// thread.
  virtual void start_sync_each(std::span<const int> descriptors, PendingSyncs& pending);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int remove(const std::string& path);
};

/// Syncs that a disk may still be waiting for.
class PendingSyncs {
 public:
  PendingSyncs() = default;
  ~PendingSyncs() { waiting_.wait(); }
  PendingSyncs(const PendingSyncs&) = delete;
  PendingSyncs& operator=(const PendingSyncs&) = delete;

  /// For a disk: runs the syncs on a kept thread, or here when no thread can be had.
  void start(const std::function<std::vector<int>()>& syncs);
  /// For a disk that has synced at once.
  void set(std::vector<int> errors) { errors_ = std::move(errors); }

  /// The result of each sync, as `sync_each` gives them, once all have ended.
  std::vector<int> wait() {
    waiting_.wait();
    return std::move(errors_);
  }

 private:
  std::vector<int> errors_;
  TaskGroup waiting_;
};

Disk& disk();

/// Puts another disk in the place of the present one, which it returns.
Disk& exchange_disk(Disk& other);

/// The host's own, whatever disk is in use.
Disk& host_disk();

/// Owns a host file descriptor; a negative one is none.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }
  /// Gives the descriptor up to the caller, who closes it.
  int release() { return std::exchange(number_, -1); }

 private:
  int number_;
};

/// The DOS meaning of an `errno` value.
Status host_failure(int error, DosError otherwise = DosError::AccessDenied);

/// Short only at the end of the file. Neither touches the screen: what the user sees as saved must
/// not reach the terminal from inside a write, before it is synced.
Result<std::size_t> read_fully(int descriptor, std::int64_t offset, std::span<char> bytes);
Status write_fully(int descriptor, std::int64_t offset, std::string_view bytes);

/// Has the host begin to store what the file was given, where it can, and returns at once. It makes
/// nothing durable by itself.
void start_writeback(int descriptor);

/// Makes a new or changed name durable, where the file system can.
void sync_directory_of(const std::string& host_file);

}  // namespace platform
