#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/result.h"

// The host's side of files. Only the platform layer and the fault tests use it.

namespace platform {

/// Every call that changes what is stored. Each gives -1 and sets `errno` as its POSIX namesake.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual std::ptrdiff_t write(int descriptor, std::int64_t offset, std::string_view bytes);
  virtual int truncate(int descriptor, std::int64_t size);
  virtual int sync(int descriptor);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int remove(const std::string& path);
};

Disk& disk();

/// Puts another disk in the place of the present one, which it returns.
Disk& exchange_disk(Disk& other);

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

 private:
  int number_;
};

/// The DOS meaning of an `errno` value.
Status host_failure(int error, DosError otherwise = DosError::AccessDenied);

/// Short only at the end of the file. Long work comes through these two often enough for them to
/// keep the screen fresh, which spares the transfers within a buffer a look at the clock.
Result<std::size_t> read_fully(int descriptor, std::int64_t offset, std::span<char> bytes);
Status write_fully(int descriptor, std::int64_t offset, std::string_view bytes);

/// Makes a new or changed name durable, where the file system can.
void sync_directory_of(const std::string& host_file);

}  // namespace platform
