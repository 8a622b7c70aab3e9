#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// What a lock guards, said so that Clang's thread-safety analysis (-Wthread-safety) checks that it
// is touched only with the lock held. Other compilers see nothing of it.

#if defined(__clang__)
#define TELVINOR_THREAD_ATTRIBUTE(attribute) __attribute__((attribute))
#else
#define TELVINOR_THREAD_ATTRIBUTE(attribute)
#endif

#define CAPABILITY(name) TELVINOR_THREAD_ATTRIBUTE(capability(name))
#define SCOPED_CAPABILITY TELVINOR_THREAD_ATTRIBUTE(scoped_lockable)
#define GUARDED_BY(lock) TELVINOR_THREAD_ATTRIBUTE(guarded_by(lock))
#define REQUIRES(...) TELVINOR_THREAD_ATTRIBUTE(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) TELVINOR_THREAD_ATTRIBUTE(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) TELVINOR_THREAD_ATTRIBUTE(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TELVINOR_THREAD_ATTRIBUTE(release_capability(__VA_ARGS__))

namespace platform {

/// A mutex that the analysis knows.
class CAPABILITY("mutex") Mutex {
 public:
  void lock() ACQUIRE() { mutex_.lock(); }
  void unlock() RELEASE() { mutex_.unlock(); }

  /// Lets go of the mutex, which the caller holds, until the condition is notified (or wakes
  /// spuriously), and takes it back.
  void wait(std::condition_variable& condition) REQUIRES(this) {
    std::unique_lock lock(mutex_, std::adopt_lock);
    condition.wait(lock);
    lock.release();
  }

  /// The same, but no later than the deadline.
  std::cv_status wait_until(std::condition_variable& condition,
                            std::chrono::steady_clock::time_point deadline) REQUIRES(this) {
    std::unique_lock lock(mutex_, std::adopt_lock);
    const std::cv_status status = condition.wait_until(lock, deadline);
    lock.release();
    return status;
  }

 private:
  std::mutex mutex_;
};

/// Holds a mutex for as long as it lives.
class SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : mutex_(mutex) { mutex_.lock(); }
  ~MutexLock() RELEASE() { mutex_.unlock(); }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

 private:
  Mutex& mutex_;
};

}  // namespace platform
