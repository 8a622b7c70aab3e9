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

// The host's side of files. Only the platform layer and the fault tests use it.

namespace platform {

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
  /// the host's disk first sends all on their way at once, which its journal serves in about the
  /// time of one.
  virtual std::vector<int> sync_each(std::span<const int> descriptors);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int remove(const std::string& path);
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

/// Makes every new or changed name in the directory of a host file (or in a host directory given
/// with its slash) durable. It fails as a sync of a file fails, also when the directory cannot be
/// opened; a file system that cannot sync a directory at all is taken at its word.
[[nodiscard]] Status sync_directory_of(const std::string& host_file);

}  // namespace platform
