#include "platform/locks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Each kind of user marks a file with a shared lock on a byte of its own, far beyond any data.
// A compatibility-mode writer locks all three for itself.
constexpr std::int64_t kDenyNoneReaders = std::int64_t{1} << 62;
constexpr std::int64_t kDenyNoneWriters = kDenyNoneReaders + 1;
constexpr std::int64_t kCompatibilityReaders = kDenyNoneReaders + 2;
constexpr std::int64_t kMarkCount = 3;

// The kernel does not say whose a lock is, so a writer also marks the byte of its process id.
constexpr std::int64_t kFirstProcessMark = kDenyNoneReaders + kMarkCount;
constexpr std::int64_t kProcessMarkCount = std::int64_t{1} << 32;

std::int64_t own_process_mark() { return kFirstProcessMark + ::getpid(); }

bool written_by_another_process(int descriptor) {
  const std::int64_t own = own_process_mark();
  return locked_by_another(descriptor, kFirstProcessMark, own - kFirstProcessMark) ||
         locked_by_another(descriptor, own + 1, kProcessMarkCount);
}

struct flock region(short type, std::int64_t offset, std::int64_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = offset;
  lock.l_len = length;
  return lock;
}

Status set_lock(int descriptor, short type, std::int64_t offset, std::int64_t length) {
  if (length <= 0) return {};  // to the kernel, 0 means "to the end"
  struct flock lock = region(type, offset, length);
  if (::fcntl(descriptor, F_OFD_SETLK, &lock) == 0) return {};
  return errno == EAGAIN || errno == EACCES ? kInUse : host_failure(errno);
}

/// Marks first and looks afterwards, so that of two rivals at least one sees the other.
Status join_unless(int descriptor, std::int64_t own_mark, std::int64_t rival_mark) {
  if (const Status marked = set_lock(descriptor, F_RDLCK, own_mark, 1); !marked) return marked;
  return locked_by_another(descriptor, rival_mark, 1) ? kInUse : Status{};
}

}  // namespace

Status claim_file(int descriptor, Access access, Sharing sharing) {
  const bool denies_none = sharing == Sharing::DenyNone;
  if (access == Access::Read) {
    return denies_none ? set_lock(descriptor, F_RDLCK, kDenyNoneReaders, 1)
                       : join_unless(descriptor, kCompatibilityReaders, kDenyNoneWriters);
  }
  const Status marked = set_lock(descriptor, F_RDLCK, own_process_mark(), 1);
  if (!marked) return marked;
  return denies_none ? join_unless(descriptor, kDenyNoneWriters, kCompatibilityReaders)
                     : set_lock(descriptor, F_WRLCK, kDenyNoneReaders, kMarkCount);
}

Result<Descriptor> hold_off_writers(const std::string& host_file) {
  struct stat facts {};
  if (::stat(host_file.c_str(), &facts) != 0 || S_ISDIR(facts.st_mode)) return Descriptor();
  if (!S_ISREG(facts.st_mode)) return Status{.code = DosError::AccessDenied};

  Descriptor file(::open(host_file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file) return file;
  const Status claimed = claim_file(file.number(), Access::Read, Sharing::Compatibility);
  if (!claimed && written_by_another_process(file.number())) return kInUse;
  return file;
}

Status lock_region(int descriptor, Access access, std::int64_t offset, std::int64_t length) {
  if (locked_by_another(descriptor, offset, length)) return kInUse;
  return set_lock(descriptor, access == Access::Read ? F_RDLCK : F_WRLCK, offset, length);
}

Status unlock_region(int descriptor, std::int64_t offset, std::int64_t length) {
  return set_lock(descriptor, F_UNLCK, offset, length);
}

bool locked_by_another(int descriptor, std::int64_t offset, std::int64_t length) {
  struct flock lock = region(F_WRLCK, offset, length);
  return length > 0 && ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

}  // namespace platform
