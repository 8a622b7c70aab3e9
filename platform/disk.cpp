/*
 * Carries out file changes through a replaceable `Disk`, whose base methods forward to the host's
 * own calls. `write_fully` and `sync_directory_of` go through the disk in use, so a disk put in by
 * `exchange_disk` sees their calls, while `read_fully` and `start_writeback` go straight to the
 * host. The pointer to the disk in use is shared by the whole process and has no lock.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

// A failure that left `errno` at 0 becomes `EIO`, since 0 would read as success.
int error_of_sync(int outcome) { return outcome == 0 ? 0 : errno != 0 ? errno : EIO; }

/// Every file is first sent on its way to the disk, so that the file system can store them all
/// at once; the syncs that follow then find most of the work done.
class HostDisk final : public Disk {
 public:
  std::vector<int> sync_each(std::span<const int> descriptors) override {
    for (const int descriptor : descriptors) start_writeback(descriptor);
    return Disk::sync_each(descriptors);
  }
};

// Both are set before any code runs, so static initialisers elsewhere can already use `disk()`.
constinit HostDisk the_host_disk;
constinit Disk* disk_in_use = &the_host_disk;

}  // namespace

int Disk::open(const std::string& path, int flags, int mode) {
  return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}

std::ptrdiff_t Disk::write(int descriptor, std::int64_t offset, std::string_view bytes) {
  return ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
}

int Disk::truncate(int descriptor, std::int64_t size) { return ::ftruncate(descriptor, size); }

// `fdatasync` stores the contents and the size needed to read them back, but may leave the time of
// change for later.
int Disk::sync(int descriptor) { return ::fdatasync(descriptor); }

std::vector<int> Disk::sync_each(std::span<const int> descriptors) {
  std::vector<int> errors;
  errors.reserve(descriptors.size());
  // A failure does not stop the rest, and the results keep the order of the descriptors, so
  // callers can match them by index.
  for (const int descriptor : descriptors) errors.push_back(error_of_sync(sync(descriptor)));
  return errors;
}

int Disk::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}

int Disk::remove(const std::string& path) { return ::unlink(path.c_str()); }

Disk& disk() { return *disk_in_use; }

// The disk is not owned here: it must outlive its use, and the caller puts the returned one back.
Disk& exchange_disk(Disk& other) { return *std::exchange(disk_in_use, &other); }

Disk& host_disk() { return the_host_disk; }

Descriptor::~Descriptor() {
  if (number_ >= 0) ::close(number_);
}

Result<std::size_t> read_fully(int descriptor, std::int64_t offset, std::span<char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::pread(descriptor, bytes.data() + done, bytes.size() - done,
                                  offset + static_cast<std::int64_t>(done));
    if (count == 0) break;
    // A read broken off by a signal is tried again from the same place.
    if (count < 0 && errno != EINTR) return host_failure(errno, DosError::ReadFault);
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return done;
}

Status write_fully(int descriptor, std::int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::ptrdiff_t count = disk().write(descriptor, offset, bytes);
    if (count < 0 && errno == EINTR) continue;
    // A write that takes no bytes is reported as a full disk; carrying on would loop forever.
    if (count <= 0) return host_failure(count < 0 ? errno : ENOSPC, DosError::WriteFault);
    bytes.remove_prefix(static_cast<std::size_t>(count));
    offset += count;
  }
  return {};
}

void start_writeback(int descriptor) {
#ifdef SYNC_FILE_RANGE_WRITE
  // A length of 0 means up to the end of the file. The result is dropped because this is a mere
  // head start: the sync that follows reports failures.
  static_cast<void>(::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE));
#else
  static_cast<void>(descriptor);
#endif
}

Status sync_directory_of(const std::string& host_file) {
  // "/data/a.txt" gives "/data/", and "/data/" gives itself. A name without a slash gives nothing,
  // which is opened as ".".
  const std::string directory = host_file.substr(0, host_file.rfind('/') + 1);
  const Descriptor descriptor(
      disk().open(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  // EINVAL: the file system keeps no sync for a directory.
  if (descriptor && (disk().sync(descriptor.number()) == 0 || errno == EINVAL)) return {};
  // A directory that has gone is no missing file to the caller: what it changed is not saved.
  Status failure = host_failure(errno != 0 ? errno : EIO, DosError::WriteFault);
  if (is_missing(failure)) failure.code = DosError::WriteFault;
  return failure;
}

}  // namespace platform
