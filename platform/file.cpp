/*
 * Implements open files with DOS sharing, optional buffering and explicit saving. Opening claims
 * the host file and, in `Compatibility` sharing, may give it a buffer; reads and writes then go
 * through that buffer or straight to the host. Changes set `needs_sync`, which stays set until a
 * commit has stored the contents and, for a new file, its name. Closing commits first and then
 * delivers a print job. `replace_file` works apart from this, with a draft that is renamed into
 * place.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/disk.h"
#include "platform/file_buffer.h"
#include "platform/locks.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/state.h"

namespace platform {
namespace {

constexpr Status kNotOpen{.code = DosError::InvalidHandle};
constexpr Status kDenied{.code = DosError::AccessDenied};

struct Buffering {
  std::size_t bytes_per_file = kUsualFileBuffer;
};

bool still_named(const std::string& host, const struct stat& opened) {
  struct stat named {};
  // The same device and inode mean that the name still leads to the file that was opened.
  return ::stat(host.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
         named.st_ino == opened.st_ino;
}

/// Opens and claims a regular file. Should it be replaced between the two, the new one is taken.
Result<Descriptor> open_claimed(const std::string& host, int flags, Access access,
                                Sharing sharing) {
  // `O_NONBLOCK` keeps the open from waiting on a pipe without a partner, which the test for a
  // regular file then turns away.
  flags |= (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  while (true) {
    Descriptor descriptor(disk().open(host, flags, 0666));
    struct stat facts {};
    if (!descriptor || ::fstat(descriptor.number(), &facts) != 0) return host_failure(errno);
    if (!S_ISREG(facts.st_mode)) return kDenied;
    if (const Status claim = claim_file(descriptor.number(), access, sharing); !claim) return claim;
    // This test has to follow the claim: before it, another process could still replace the file
    // unnoticed. On another round the old descriptor is closed first.
    if (still_named(host, facts)) return descriptor;
  }
}

Result<std::int64_t> stored_size(int descriptor) {
  // This moves the host's file position, which does no harm because reads and writes here give
  // their own offsets.
  const std::int64_t size = ::lseek(descriptor, 0, SEEK_END);
  if (size < 0) return host_failure(errno, DosError::ReadFault);
  return size;
}

}  // namespace

struct File::Open {
  Descriptor descriptor;
  Access access = Access::ReadWrite;
  Sharing sharing = Sharing::Compatibility;
  std::optional<FileBuffer> buffer;
  bool is_print_job = false;
  // Set before a write and after a change of size. It outlasts a failed commit, so that the next
  // one tries again.
  bool needs_sync = false;
  std::string new_name;  ///< the host path of a created file, until its directory is synced
  int failed_sync = 0;   ///< the error of a sync started with others, which its commit reports

  bool is_locked(std::int64_t offset, std::size_t length) const {
    return sharing == Sharing::DenyNone &&
           locked_by_another(descriptor.number(), offset, static_cast<std::int64_t>(length));
  }
};

File::File() = default;
File::File(File&&) noexcept = default;

File& File::operator=(File&& other) noexcept {
  if (this == &other) return *this;
  // The file held so far is saved and closed first, and a failure of that is lost. Whoever needs
  // the outcome calls `close` beforehand.
  static_cast<void>(close());
  open_ = std::move(other.open_);
  position_ = other.position_;
  return *this;
}

File::~File() { static_cast<void>(close()); }

Result<File> File::open_with(std::string_view path, int flags, Access access, Sharing sharing) {
  const bool is_printer = names_printer(path);
  const Result<std::string> host = is_printer ? std::string() : host_path(path);
  if (!host) return host.status();
  // Only a name that this open makes needs its directory synced.
  struct stat before {};
  // `lstat` looks at the name itself, so a link to nothing counts as an existing name. It has to
  // run before the open, which may make the file.
  const bool is_new = (flags & O_CREAT) != 0 && !is_printer && ::lstat(host->c_str(), &before) != 0;
  Result<Descriptor> descriptor =
      is_printer ? start_print_job() : open_claimed(*host, flags, access, sharing);
  if (!descriptor) return descriptor.status();
  const Result<std::int64_t> size = stored_size(descriptor->number());
  if (!size) return size.status();

  File file;
  file.open_ = std::make_unique<Open>(Open{.descriptor = std::move(*descriptor),
                                           .access = access,
                                           .sharing = sharing,
                                           .is_print_job = is_printer,
                                           .new_name = is_new ? *host : ""});
  const std::size_t buffer_size = program_state<Buffering>().bytes_per_file;
  // Sharing modes other than `Compatibility` get no buffer, so their reads and writes reach the
  // host directly. A buffer size below `kSmallest` turns buffering off here too.
  if (sharing == Sharing::Compatibility && buffer_size >= FileBuffer::kSmallest) {
    file.open_->buffer.emplace(file.open_->descriptor.number(), *size, buffer_size);
  }
  return file;
}

Result<File> File::open(std::string_view path, Access access, Sharing sharing) {
  return open_with(path, 0, access, sharing);
}

Result<File> File::create(std::string_view path, Sharing sharing) {
  // The file is claimed in `Compatibility` mode for the emptying and opened again if the caller
  // wants another mode.
  Result<File> file = open_with(path, O_CREAT, Access::ReadWrite, Sharing::Compatibility);
  if (!file) return file;
  // Emptying waits for the claim instead of being part of the open, so that a refused claim leaves
  // the old contents intact.
  if (const Status emptied = file->truncate(0); !emptied) return emptied;
  // A print job is returned as it is, whatever the sharing: opening the printer again would start
  // another job.
  if (sharing == Sharing::Compatibility || file->open_->is_print_job) return file;
  // Closing saves the empty file and its new name, so the second open finds an existing file. The
  // claim is given up in between, and that open can fail.
  if (const Status closed = file->close(); !closed) return closed;
  return open(path, Access::ReadWrite, sharing);
}

Result<File> File::create_new(std::string_view path, Sharing sharing) {
  return open_with(path, O_CREAT | O_EXCL, Access::ReadWrite, sharing);
}

Result<std::size_t> File::read_at(std::int64_t offset, std::span<char> bytes) {
  if (!open_) return kNotOpen;
  if (offset < 0) return host_failure(EINVAL, DosError::ReadFault);
  if (open_->buffer) return open_->buffer->read(offset, bytes);
  if (open_->is_locked(offset, bytes.size())) return kInUse;
  return read_fully(open_->descriptor.number(), offset, bytes);
}

// Reads what the host has, past the buffer and without asking about locks. Bytes still waiting in
// the buffer do not show.
Result<std::size_t> File::read_written_at(std::int64_t offset, std::span<char> bytes) const {
  if (!open_) return kNotOpen;
  if (offset < 0) return host_failure(EINVAL, DosError::ReadFault);
  return read_fully(open_->descriptor.number(), offset, bytes);
}

Status File::write_at(std::int64_t offset, std::string_view bytes) {
  if (!open_) return kNotOpen;
  if (open_->access == Access::Read) return kDenied;
  if (offset < 0) return host_failure(EINVAL, DosError::WriteFault);
  if (open_->is_locked(offset, bytes.size())) return kInUse;
  // Set before the write, because one that fails midway may still have changed the file.
  open_->needs_sync = true;
  if (open_->buffer) return open_->buffer->write(offset, bytes);
  return write_fully(open_->descriptor.number(), offset, bytes);
}

Result<std::size_t> File::read(std::span<char> bytes) {
  const Result<std::size_t> count = read_at(position_, bytes);
  // The position moves by what was read: in a file of 10 bytes, two reads of 8 give 8 and 2 and
  // leave it at 10. A failure leaves it where it was.
  if (count) position_ += static_cast<std::int64_t>(*count);
  return count;
}

Status File::write(std::string_view bytes) {
  const Status written = write_at(position_, bytes);
  if (written) position_ += std::ssize(bytes);
  return written;
}

Result<std::int64_t> File::size() {
  if (!open_) return kNotOpen;
  return open_->buffer ? open_->buffer->size() : stored_size(open_->descriptor.number());
}

Status File::truncate(std::int64_t new_size) {
  const Result<std::int64_t> old_size = size();
  // One return serves both cases: a failed `size` passes on its error, also for a file that is not
  // open, and an unchanged size gives success, even for a file open for reading.
  if (!old_size || *old_size == new_size) return old_size.status();
  if (open_->access == Access::Read) return kDenied;
  // Buffered bytes go out first; written later, those beyond the new end would lengthen the file
  // again.
  if (const Status written = write_out(); !written) return written;
  if (disk().truncate(open_->descriptor.number(), new_size) != 0) {
    return host_failure(errno, DosError::WriteFault);
  }
  open_->needs_sync = true;
  if (open_->buffer) open_->buffer->forget(new_size);
  return {};
}

Status File::write_out() {
  if (!open_) return kNotOpen;
  return open_->buffer ? open_->buffer->write_out() : Status{};
}

Status File::start_storing() {
  if (const Status written = write_out(); !written) return written;
  // `needs_sync` stays set: this only gives the host a head start, and a commit still has to sync.
  if (open_->needs_sync) start_writeback(open_->descriptor.number());
  return {};
}

Status File::commit() {
  if (!open_) return kNotOpen;
  if (open_->needs_sync) {
    if (const Status written = write_out(); !written) return written;
    // The host tells a failed sync only once: to the first commit after it, as its own.
    if (const int failed = std::exchange(open_->failed_sync, 0); failed != 0) {
      // The stored error is cleared but `needs_sync` is not, so this commit fails once and the
      // next one syncs anew.
      return host_failure(failed, DosError::WriteFault);
    }
    // The contents are synced before the name, so that a name made durable does not lead to
    // contents that are not.
    if (disk().sync(open_->descriptor.number()) != 0) {
      return host_failure(errno, DosError::WriteFault);
    }
    // A new file is not saved until its name is: should that fail, a retry syncs both again.
    if (!open_->new_name.empty()) {
      if (const Status named = sync_directory_of(open_->new_name); !named) return named;
      open_->new_name.clear();
    }
    open_->needs_sync = false;
  }
  return {};
}

Status File::release_buffer() {
  // If this fails, the buffer stays, with the bytes it could not write.
  if (const Status written = write_out(); !written) return written;
  open_->buffer.reset();
  return {};
}

// Syncs many files at once and returns no result. A failed sync is left in `failed_sync` with
// `needs_sync` still set, so a later `commit` of that file has to be called to learn of it.
void File::commit_together(std::span<File* const> files) {
  std::vector<Open*> waiting;
  std::vector<int> descriptors;
  for (File* const file : files) {
    // A file whose buffer cannot be written is left out and still needs its sync; its own commit
    // tries the write again and reports what happens.
    if (file->open_ && file->open_->needs_sync && file->write_out()) {
      // The two lists grow in step, so `errors[each]` belongs to `waiting[each]`.
      waiting.push_back(file->open_.get());
      descriptors.push_back(file->open_->descriptor.number());
    }
  }
  const std::vector<int> errors = disk().sync_each(descriptors);
  // The directories of new names, each synced once, and the files that wait for each.
  std::vector<std::pair<std::string, std::vector<Open*>>> directories;
  for (std::size_t each = 0; each < waiting.size(); ++each) {
    File::Open& open = *waiting[each];
    if (errors[each] != 0) {
      open.failed_sync = errors[each];
      continue;
    }
    if (open.new_name.empty()) {
      open.needs_sync = false;
      continue;
    }
    // The final slash is kept, so the directory itself is synced below. New files "/d/a", "/d/b"
    // and "/e/c" take two directory syncs, not three.
    const std::string directory = open.new_name.substr(0, open.new_name.rfind('/') + 1);
    const auto found = std::find_if(directories.begin(), directories.end(),
                                    [&](const auto& entry) { return entry.first == directory; });
    if (found != directories.end()) {
      found->second.push_back(&open);
    } else {
      directories.push_back({directory, {&open}});
    }
  }
  for (const auto& [directory, opens] : directories) {
    const Status named = sync_directory_of(directory);
    for (Open* const open : opens) {
      // As for a failed sync of the file: its commit reports it, and a retry syncs both again.
      if (!named) {
        // 0 would mean no failure, so a failure without a host error is kept as `EIO`.
        open->failed_sync = named.host_error != 0 ? named.host_error : EIO;
        continue;
      }
      open->needs_sync = false;
      open->new_name.clear();
    }
  }
}

Status File::close() {
  Status outcome = commit();
  // A successful commit proves that the file is open, so `open_` can be used here. An empty print
  // job is not delivered.
  if (outcome && open_->is_print_job && *size() > 0) {
    outcome = deliver_print_job(open_->descriptor.number());
  }
  // The file is closed even when saving failed, so the outcome is the caller's last word on it and
  // `close` cannot be retried.
  open_.reset();
  position_ = 0;
  return outcome;
}

// Closes without a commit and without delivering a print job. What has already reached the host is
// not undone.
void File::abandon() {
  open_.reset();
  position_ = 0;
}

void File::leave_name_to_rename() {
  // From here on a commit syncs the contents but not the directory. The caller's rename has to be
  // followed by a directory sync, as `rename_file` does by default.
  if (open_) open_->new_name.clear();
}

Status File::take_mode_of(const File& other) {
  if (!open_ || !other.open_) return kNotOpen;
  struct stat facts {};
  // Working on descriptors keeps this right even if either file has been renamed since it was
  // opened.
  if (::fstat(other.open_->descriptor.number(), &facts) != 0 ||
      ::fchmod(open_->descriptor.number(), facts.st_mode & 0777) != 0) {
    return host_failure(errno);
  }
  return {};
}

Status File::lock(std::int64_t offset, std::int64_t length) {
  return open_ ? lock_region(open_->descriptor.number(), open_->access, offset, length) : kNotOpen;
}

Status File::unlock(std::int64_t offset, std::int64_t length) {
  return open_ ? unlock_region(open_->descriptor.number(), offset, length) : kNotOpen;
}

void set_file_buffer_size(std::size_t bytes) {
  // Files already open keep the buffers they have; the new size counts from the next open.
  program_state<Buffering>().bytes_per_file = bytes;
#ifdef __GLIBC__
  // A large buffer comes from the heap, not from a mapping of its own, so that once freed it stays
  // with the allocator for the next file, whose pages then need not be faulted in again. One freed
  // at the top of the heap goes back to the host, as the threads of a pool need (side_by_side.h).
  constexpr int kLargestFromHeap = 32 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
#endif
}

Result<std::string> read_whole_file(File& file, std::size_t limit) {
  const Result<std::int64_t> size = file.size();
  if (!size) return size.status();
  // The limit is tested before memory is taken. A file of exactly `limit` bytes is accepted.
  if (static_cast<std::size_t>(*size) > limit) return Status{.code = DosError::FileTooLarge};
  std::string content(static_cast<std::size_t>(*size), '\0');
  const Result<std::size_t> count = file.read_at(0, content);
  if (!count) return count.status();
  // The file may have become shorter since it was measured; the unread tail of zeros is cut off.
  content.resize(*count);
  return content;
}

Result<std::string> read_file(std::string_view path, std::size_t limit) {
  Result<File> file = File::open(path, Access::Read, Sharing::DenyNone);
  if (!file) return file.status();
  return read_whole_file(*file, limit);
}

// The new contents are written and synced under another name and then renamed, so that whoever
// opens `path` finds the old contents or the new, not a mixture.
Status replace_file(std::string_view path, std::string_view content) {
  const Result<std::string> host = host_path(path);
  if (!host) return host.status();
  const Result<Descriptor> guard = hold_off_writers(*host);
  if (!guard) return guard.status();

  // The draft lies beside the file because a rename cannot cross file systems. The process number
  // keeps processes apart: "/d/x" in process 42 uses "/d/x.new42".
  const std::string draft = *host + ".new" + std::to_string(::getpid());
  const Descriptor descriptor(
      disk().open(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!descriptor) return host_failure(errno);
  // The old permissions are taken over before any content is written; a file that did not exist
  // keeps those it was made with.
  if (struct stat old{}; ::stat(host->c_str(), &old) == 0) {
    ::fchmod(descriptor.number(), old.st_mode & 0777);
  }

  Status outcome = write_fully(descriptor.number(), 0, content);
  // The sync has to come before the rename, or a crash could leave the name on incomplete
  // contents. `||` stops at the first failure, so `errno` belongs to it.
  if (outcome && (disk().sync(descriptor.number()) != 0 || disk().rename(draft, *host) != 0)) {
    outcome = host_failure(errno, DosError::WriteFault);
  }
  if (!outcome) {
    disk().remove(draft);
    return outcome;
  }
  // A failure here is reported although the file has already been replaced: the new name may not
  // survive a crash.
  return sync_directory_of(*host);
}

}  // namespace platform
